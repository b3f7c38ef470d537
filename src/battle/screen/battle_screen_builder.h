#pragma once

namespace crystalhold {

class BattleUIRoot;
class GameObject;

/// Adds the whole battle screen, with the options popup, the damage numbers and the toasts, to the battle scene.
BattleUIRoot& BuildBattleScreen(GameObject& scene);

}  // namespace crystalhold
