#pragma once

#include <vector>

#include "battle/model/battle_upgrade.h"
#include "engine/core/component.h"

namespace crystalhold {

class StageManager;

/// One card of the level-up panel, on the object that takes the tap.
class LevelUpItemSlot final : public Component {
public:
    const BattleUpgrade& data() const { return _data; }

private:
    BattleUpgrade _data;
};

/// The panel of a level-up choice. It hands the chosen upgrade to the stage, which closes it.
class LevelUpUI final : public Component {
public:
    std::vector<LevelUpItemSlot*> itemList;
    GameObject* randomTowerButton = nullptr;

    void Initialize(StageManager& stageMgr);

    bool isOpened() const { return _isOpened; }
    void Open(const std::vector<BattleUpgrade>& items);
    void Close();

private:
    bool _isOpened = false;
};

}  // namespace crystalhold
