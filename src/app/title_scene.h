#pragma once

#include "app/game.h"
#include "engine/core/game_object.h"

namespace crystalhold {

inline constexpr const char* titleScene = "TitleScene";

/// The first scene: the title screen, and the managers that last for the run.
void BuildTitleScene(GameObject& root, const GameOptions& options);

}  // namespace crystalhold
