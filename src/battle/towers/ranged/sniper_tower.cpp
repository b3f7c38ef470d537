/*
 * Each attack aims and sends one straight shot with its own range and limit of victims.
 * RefreshRange stores the bonus that Attack uses as well, so sight and shot grow by the same
 * amount.
 */
#include "battle/towers/ranged/sniper_tower.h"

#include "battle/projectiles/towers/sniper_projectile.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/utils.h"
#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr float shotSpeed = 30;
constexpr int piercingVictims = 3;

}  // namespace

void SniperTower::RefreshRange() {
    _bonusRange = upgrades().Value(Sniper_RangeUp) + bufList.GetRangeAdder();
    circleCollider->SetRadius((data().detect_range + _bonusRange) * Utils::distancePerUnit);
}

void SniperTower::Attack(UnitBase& target) {
    turretRenderer->StartAttackMotion();
    AimAt(target);
    if (auto* shot = stageMgr().CreateProjectile<SniperProjectile>("SniperProjectile")) {
        shot->transform().SetPosition(MuzzlePosition(target));
        // The range is passed in table units, unlike the collider's radius: an attack_range of 8
        // and a bonus of 1 give 9.
        shot->Initialize(*this, target, directDamage(), shotSpeed, data().attack_range + _bonusRange,
                         upgrades().Has(Sniper_Pene) ? piercingVictims : 1, upgrades().Has(Sniper_PeneBleedUp));
    }
    AudioManager::Play(AudioManager::Sniper_Attack);
}

}  // namespace crystalhold
