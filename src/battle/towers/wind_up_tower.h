#pragma once

#include "battle/towers/attack_tower.h"

namespace crystalhold {

/// A tower whose shot leaves on the damage event of its attack animation, at whatever is its target by then. Its
/// interval starts with the shot, and an animation without that event never fires.
class WindUpTower : public AttackTower {
public:
    void Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) override;

protected:
    /// Null when there is nothing to shoot at. This one answers the targetter's current target.
    virtual UnitBase* ChooseTarget();

private:
    void TryAttack() final;
    void OnDamageEvent();

    bool _windingUp = false;
};

}  // namespace crystalhold
