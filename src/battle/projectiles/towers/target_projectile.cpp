/*
 * Carries a callback to the target, runs it there with the stage, the tower and the damage, and
 * then releases itself.
 */
#include "battle/projectiles/towers/target_projectile.h"

namespace crystalhold {

void TargetProjectile::Initialize(Tower& tower, UnitBase& target, float damage, float speed, TowerHitCallback onHit) {
    Arm(tower, damage);
    HomeOn(target, speed, [this, onHit = std::move(onHit)](UnitBase& unit) {
        onHit(unit, stageMgr(), _tower, _damage);
        Release();
    });
}

}  // namespace crystalhold
