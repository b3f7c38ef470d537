#pragma once

#include "engine/core/game_object.h"

namespace crystalhold {

/// Adds a small button at the edge of the screen that opens the debug options. It stays through all scenes.
void BuildDebugConsole(GameObject& root);

}  // namespace crystalhold
