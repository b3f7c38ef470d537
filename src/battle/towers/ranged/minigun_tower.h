#pragma once

#include "battle/towers/attack_tower.h"

namespace crystalhold {

class CircleCollider;

/// A rapid gun that fires at one monster.
class MinigunTower : public AttackTower {
public:
    enum class AttackType { Projectile, Instant };

    AttackType attackType = AttackType::Projectile;
    CircleCollider* circleCollider = nullptr;

    /// A bullet has arrived. `tower` is null when it has left the map meanwhile.
    static void OnBulletHit(UnitBase& target, StageManager& stageMgr, Tower* tower, float damage);

    void OnKill(UnitBase& target) override;

private:
    void RefreshRange() override;
    void TryAttack() override;
    void Attack(UnitBase& target) override;
};

}  // namespace crystalhold
