#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/record/tower_model.h"

namespace crystalhold {

class BattlePlayer;

struct BattleUnitModel {
    int instanceId = 0;  ///< From 1, and never given twice in a battle.
};

/// One tower of the battle, whether it waits in the inventory or stands on the map.
struct BattleTowerModel : BattleUnitModel {
    std::shared_ptr<TowerModel> towerModel;
};

/// One line of the inventory bar.
struct BattleTowerItem {
    int towerId = 0;
    int num = 0;
};

/// The towers that wait to be placed.
class BattleTowerInventory {
public:
    /// One line for each tower of the deck, in its order, as of the last `UpdateInventory`.
    std::vector<BattleTowerItem> towerItemList;

    void Init();
    void AddTower(std::shared_ptr<TowerModel> towerModel);

    /// A new tower that is not kept: for those that the stage places itself.
    BattleTowerModel AddTowerNoInven(std::shared_ptr<TowerModel> towerModel);

    void MoveToInventory(BattleTowerModel tower) { _towers.push_back(std::move(tower)); }

    /// The one of that kind that has waited longest; empty when there is none.
    std::optional<BattleTowerModel> RemoveFromInventory(int towerId);
    bool TowerExists(int towerId) const { return Count(towerId) > 0; }

    void UpdateInventory(const BattlePlayer& player);

private:
    int Count(int towerId) const;

    std::vector<BattleTowerModel> _towers;
    int _nextInstanceId = 1;
};

}  // namespace crystalhold
