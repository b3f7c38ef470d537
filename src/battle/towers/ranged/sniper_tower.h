#pragma once

#include "battle/towers/attack_tower.h"

namespace crystalhold {

class CircleCollider;

/// Fires heavy, straight shots that fly farther than it sees.
class SniperTower : public AttackTower {
public:
    CircleCollider* circleCollider = nullptr;

private:
    void OnEnable() override { KeepRangeFresh(); }
    void RefreshRange() override;
    void Attack(UnitBase& target) override;

    float _bonusRange = 0;  ///< Table units.
};

}  // namespace crystalhold
