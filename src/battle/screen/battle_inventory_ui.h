#pragma once

#include <vector>

#include "engine/core/component.h"

namespace crystalhold {

class BattleInventorySlot;
class BattlePlayer;
class StageManager;
class TutorialFinger;
struct BattleTowerItem;

/// The bar of towers that wait to be placed. A tap on a slot, or a drag from it, starts a build preview, during which
/// the stage deactivates this object.
class BattleInventoryUI final : public Component {
public:
    TutorialFinger* tutorialFinger = nullptr;
    std::vector<BattleInventorySlot*> slots;

    void Initialize(StageManager& stageMgr);
    void UpdateData(const BattlePlayer& player) const;
    void PlayGainTowerEffect(int towerId) const;

    /// The finger starts from the first slot in which a tower waits, and stays hidden without one.
    void SetTutorial(bool on) const;

    void OnClickItem(const BattleTowerItem& item) const;
    void StartDrag(const BattleTowerItem& item) const;

private:
    StageManager* _stageMgr = nullptr;
};

}  // namespace crystalhold
