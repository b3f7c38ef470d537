/*
 * Each attack creates one shell, places it at the muzzle and hands it the poison upgrades held at
 * that moment.
 */
#include "battle/towers/ranged/gas_tower.h"

#include "battle/projectiles/towers/gas_projectile.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/utils.h"
#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr float shellSpeed = 15;

}  // namespace

void GasTower::RefreshRange() {
    circleCollider->SetRadius(data().attack_range * Utils::distancePerUnit);
}

void GasTower::Attack(UnitBase& target) {
    // If no shell is created, the attack still plays its sound.
    if (auto* shell = stageMgr().CreateProjectile<GasProjectile>("GasProjectile")) {
        const GasTowerUpgrade upgrade{.poisonDurationUp = upgrades().Find(Gas_PoisonDurationUp),
                                      .poisonAreaUp = upgrades().Find(Gas_PoisonAreaUp)};
        shell->transform().SetPosition(MuzzlePosition(GetPosition(), target));
        // The shell is given damage over time and no direct damage, together with the splash range
        // straight from the table.
        shell->Initialize(*this, target, dotDamage(), data().splash_range, upgrade, shellSpeed);
    }
    AudioManager::Play(AudioManager::Gas_Attack);
}

}  // namespace crystalhold
