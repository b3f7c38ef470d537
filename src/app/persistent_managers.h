#pragma once

#include "engine/core/game_object.h"

namespace crystalhold {

/// Adds the managers that last for the run, each on an object of its own, to the first scene.
void BuildPersistentManagers(GameObject& root);

}  // namespace crystalhold
