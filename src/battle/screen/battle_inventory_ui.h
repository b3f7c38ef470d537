#pragma once

#include "engine/core/component.h"

namespace crystalhold {

class BattlePlayer;
class StageManager;

/// The bar of towers that wait to be placed. A tap on a slot, or a drag from it, starts a build preview, during which
/// the stage deactivates this object.
class BattleInventoryUI final : public Component {
public:
    void Initialize(StageManager& stageMgr);
    void UpdateData(const BattlePlayer& player);
    void PlayGainTowerEffect(int towerId);
    void SetTutorial(bool on);
};

}  // namespace crystalhold
