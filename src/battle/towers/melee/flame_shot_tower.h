#pragma once

#include "battle/towers/tower_flipable.h"

namespace crystalhold {

/// A flamethrower on a wall. A range upgrade reaches it only in its first second, or when it is moved.
class FlameShotTower : public TowerFlipable {
public:
    /// The flame. It stands at the nozzle, and is stretched from its `flameLength`, in world units, to the range.
    GameObject* attackEffect = nullptr;
    float flameLength = 1;

    void Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) override;

    /// A burning victim may explode, and its blast's own kills come back here.
    void OnKill(UnitBase& target) override;

private:
    void OnEnable() override { RefreshRangeOnce(); }
    void RefreshRange() override;
    void Attack(UnitBase& target) override;

    void Ignite(UnitBase& unit);
};

}  // namespace crystalhold
