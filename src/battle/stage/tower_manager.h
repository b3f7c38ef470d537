#pragma once

#include <vector>

#include "engine/core/component.h"

namespace crystalhold {

class StageManager;
class Tower;
struct BattleTowerModel;

/// Makes, moves and removes the placed towers. Whoever calls for a change then tells the map and the towers.
class TowerManager final : public Component {
public:
    void Initialize(StageManager& stageMgr) { _stageMgr = &stageMgr; }

    /// In the order of placing.
    const std::vector<Handle<Tower>>& towerList() const { return _towerList; }

    /// `isInven` takes a waiting tower of the deck; otherwise it is a new one of any kind that the player owns.
    bool CreateTower(int towerId, Vec2i pos, bool isInven);
    bool MoveTower(Tower& tower, Vec2i pos) const;

    /// A tower of the deck waits in the inventory again.
    void RemoveTower(Tower& tower);

    /// Null when no footprint covers the cell.
    Tower* GetTowerByCellPos(Vec2i cell) const;

    /// Celebrates an upgrade on every tower of that kind.
    void OnLevelUpTower(int towerId) const;
    void OnTowerListChanged() const;
    void OnTowerUpgrade() const;

private:
    /// A tower on a wall faces away from it.
    void Place(Tower& tower, const BattleTowerModel& model, Vec2i pos) const;

    StageManager* _stageMgr = nullptr;
    std::vector<Handle<Tower>> _towerList;
};

}  // namespace crystalhold
