/*
 * Holds what the tower shots share: homing flight, and short ways to the player's upgrades and the
 * stage's effects.
 */
#include "battle/projectiles/towers/tower_projectile.h"

#include "battle/stage/stage_manager.h"

namespace crystalhold {

void TowerProjectile::HomeOn(UnitBase& target, float speed, ProjHitCallback onHit) {
    // Only the loss of the target releases the shot here, so `onHit` has to release it after a
    // hit.
    AddProjComponent<ProjTargetMoveComponent>().Initialize(&target, speed, std::move(onHit), [this] { Release(); });
}

HeldUpgrades TowerProjectile::upgrades() const {
    return HeldUpgrades(stageMgr().player());
}

EffectManager& TowerProjectile::effects() const {
    return *stageMgr().effectMgr;
}

}  // namespace crystalhold
