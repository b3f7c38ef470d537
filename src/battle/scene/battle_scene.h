#pragma once

namespace crystalhold {

class GameObject;

/// The battle scene, in the current art version.
void BuildBattleScene(GameObject& scene);

}  // namespace crystalhold
