#pragma once

#include "battle/towers/attack_tower.h"

namespace crystalhold {

class BoxCollider;

/// Rolls logs up the lane above it.
class LogTower : public AttackTower {
public:
    BoxCollider* boxCollider = nullptr;

private:
    void OnEnable() override { KeepRangeFresh(); }
    void RefreshRange() override;
    void Attack(UnitBase& /*target*/) override { StartRoutine(Fire()); }

    Task<> Fire();
    Task<> RollLog();

    float _range = 0;  ///< The length of the lane that it watches, in world units.
};

}  // namespace crystalhold
