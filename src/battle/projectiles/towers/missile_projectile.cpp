/*
 * Homes in on one monster and, on contact, hurts the monsters found around the point of impact
 * before it releases itself. The upgrades are read at the burst, not at launch, so one gained
 * during the flight still counts.
 */
#include "battle/projectiles/towers/missile_projectile.h"

#include "battle/effects/effect_manager.h"
#include "battle/units/monster_unit.h"
#include "battle/units/utils.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

void MissileProjectile::Initialize(Tower& tower, UnitBase& target, float damage, float speed) {
    Arm(tower, damage);
    _splashRange = tower.data().splash_range;
    HomeOn(target, speed, [this](const UnitBase& struck) { Explode(struck); });
}

void MissileProjectile::Explode(const UnitBase& struck) {
    const HeldUpgrades held = upgrades();
    const Vec2 center = transform().position();
    for (MonsterUnit* monster : Utils::GetMonsterListInRange(center, _splashRange + held.Value(Missile_SplashUp))) {
        float damage = _damage;
        // The two factors multiply, so a struck monster that also burns gets both: with factors of
        // 1.5 and 1.2, a damage of 100 becomes 180.
        if (monster == &struck) damage *= held.Factor(Missile_TargetUp);
        if (monster->bufList.HasBuf(UnitBufType::FlameBurn)) damage *= held.Factor(Missile_BurnUp);
        monster->TakeDamage(damage, nullptr);
    }
    effects().CreateEffect(held.Has(Missile_SplashUp) ? "MissileUpHitEffect" : "MissileHitEffect", center);
    AudioManager::Play(AudioManager::Missile_Hit);
    Release();
}

}  // namespace crystalhold
