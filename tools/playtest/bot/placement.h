#pragma once

#include <optional>

#include "battle/map/path_map.h"
#include "foundation/record/tower_model.h"

namespace crystalhold {

class StageManager;

/// The ground as it can be walked now.
PathMap WalkableGround(const StageManager& stage);

/// The lower left cell at which one more such tower makes the whole defence strongest; nothing when it fits nowhere.
///
/// A layout is worth the harm that its towers can do along the routes that the monsters would then take. So a tower
/// that blocks is put where it sends them past the others again, and a maze grows one tower at a time.
std::optional<Vec2i> BestSpot(const StageManager& stage, const TowerModel& tower);

}  // namespace crystalhold
