#pragma once

#include <string>
#include <string_view>

#include "engine/text/json.h"
#include "foundation/record/user_play_model.h"

// The saved form of the player record. Stored files rely on its members' names and order.

namespace crystalhold {

void to_json(Json& json, const UserPlayModel& user);

std::string WriteRecord(const UserPlayModel& user);

/// A missing member keeps its default, and an unknown one is ignored. Throws `JsonError` for a text that is not a JSON
/// object and for a member of the wrong type.
UserPlayModel ReadRecord(std::string_view text);

}  // namespace crystalhold
