#pragma once

#include "battle/towers/tower_flipable.h"

namespace crystalhold {

/// A claw on a wall. On the damage event of its attack animation it strikes the nearest few monsters in front of it.
class HookTower : public TowerFlipable {
public:
    void Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) override;

private:
    void RefreshRange() override;
    void Attack(UnitBase& target) override;

    void OnDamageEvent();
    void Strike(UnitBase& unit);
    void DragToWall(UnitBase& unit) const;
};

}  // namespace crystalhold
