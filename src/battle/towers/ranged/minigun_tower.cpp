/*
 * A shot is either a bullet or an instant hit, and both use OnBulletHit to work out the bonuses.
 * That method is static and takes the upgrades from the stage's player, so it does not need the
 * tower to exist. A kill can in turn speed up the tower's attacks.
 */
#include "battle/towers/ranged/minigun_tower.h"

#include "battle/projectiles/towers/target_projectile.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/monster_unit.h"
#include "battle/units/utils.h"
#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr float bulletSpeed = 15;
constexpr int bigMonsterId = 1;  ///< The one kind that `Minigun_BigBonus` singles out.

}  // namespace

void MinigunTower::RefreshRange() {
    circleCollider->SetRadius(data().attack_range * Utils::distancePerUnit);
}

void MinigunTower::TryAttack() {
    AttackTower::TryAttack();
    // Checked after the base attempt, so the motion follows the reload state which that attempt
    // leaves behind.
    if (isReloading()) {
        turretRenderer->StartAttackMotion();
    } else {
        turretRenderer->IdleMotion();
    }
}

void MinigunTower::Attack(UnitBase& target) {
    AimAt(target);
    if (attackType == AttackType::Instant) {
        OnBulletHit(target, stageMgr(), this, directDamage());
        effects().CreateEffect("MinigunHitEffect", target.GetPosition());
    } else if (auto* bullet = stageMgr().CreateProjectile<TargetProjectile>("MinigunBullet")) {
        bullet->transform().SetPosition(MuzzlePosition(target));
        // The direct damage is fixed at firing, but slow and the other bonuses are judged when the
        // bullet arrives.
        bullet->Initialize(*this, target, directDamage(), bulletSpeed, &OnBulletHit);
    }
    AudioManager::Play(AudioManager::Minigun_Attack);
}

void MinigunTower::OnBulletHit(UnitBase& target, StageManager& stageMgr, Tower* tower, float damage) {
    const HeldUpgrades held(stageMgr.player());
    // Null for a target that is not a monster, which then simply misses the bonus for the big
    // kind.
    const auto* monster = dynamic_cast<const MonsterUnit*>(&target);
    if (target.bufList.HasBuf(UnitBufType::Slow)) damage *= 1 + held.RowValue(Minigun_SlowBonus);
    // Bonuses multiply: 10 damage with a slow bonus of 0.5 and a head shot factor of 2 makes 30.
    if (held.Roll(Minigun_HeadShot, Minigun_HeadShotUp)) damage *= held.Factor(Minigun_HeadShot);
    if (monster != nullptr && monster->monsterId() == bigMonsterId) damage *= 1 + held.RowValue(Minigun_BigBonus);

    target.TakeDamage(damage, tower);
    stageMgr.effectMgr->CreateHitEffect(target);
}

void MinigunTower::OnKill(UnitBase& target) {
    const HeldUpgrades held = upgrades();
    if (!held.Has(Minigun_RapidFire) || target.faction != Faction::Enemy) return;
    AddBuf(UnitBufType::AttackSpeedUp, held.Duration(Minigun_RapidFire), held.RowValue(Minigun_RapidFire));
}

}  // namespace crystalhold
