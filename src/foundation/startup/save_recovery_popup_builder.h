#pragma once

#include "engine/core/game_object.h"

namespace crystalhold {

/// The popup that tells of a recovered save, on a screen of its own that lasts for the run: in the first scene.
void BuildSaveRecoveryPopup(GameObject& root);

}  // namespace crystalhold
