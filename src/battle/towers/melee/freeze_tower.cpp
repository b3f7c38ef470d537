/*
 * Each attack is one burst around the tower: it hits the monsters in splash range, lets those that
 * die while slowed shatter, and lays its own slow last. A slow therefore counts for later bursts
 * and not for the one that lays it. DamageAgainst weighs each monster by its distance and its
 * bufs, while shatter damage leaves both out.
 */
#include "battle/towers/melee/freeze_tower.h"

#include "battle/units/monster_unit.h"
#include "battle/units/utils.h"
#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr float baseSlow = 0.1f;
constexpr float slowSeconds = 5;
constexpr float nearDistance = 2 * Utils::distancePerUnit;
constexpr float shatterRange = 1;  ///< Table units.

}  // namespace

void FreezeTower::RefreshRange() {
    circleCollider->SetRadius(data().detect_range * Utils::distancePerUnit);
}

void FreezeTower::TryAttack() {
    AttackTower::TryAttack();
    if (!isReloading()) turretRenderer->IdleMotion();
}

void FreezeTower::Attack(UnitBase&) {
    const HeldUpgrades held = upgrades();
    ShowBurst(held.Has(Freeze_RangeUp));

    // The upgrade widens the burst but not the detection circle, which RefreshRange builds from
    // detect_range alone.
    const float range = data().splash_range + held.Value(Freeze_RangeUp);
    const auto monsters = Utils::GetMonsterListInRange(GetPosition(), range);
    std::vector<UnitBase*> shattering;
    for (MonsterUnit* monster : monsters) {
        // Read before the hit, so that it tells whether the monster was slowed when it was struck.
        const bool isBrittle = held.Has(Freeze_SlowExplosion) && monster->bufList.HasSlow();
        Hit(*monster, DamageAgainst(*monster));
        if (isBrittle && monster->isDead) shattering.push_back(monster);
    }
    // The dead are gathered first, so all direct hits have landed before the first shatter hurts a
    // neighbour.
    Shatter(std::move(shattering));

    const float slow = baseSlow + held.Value(Freeze_SlowUp);
    for (MonsterUnit* monster : monsters) {
        monster->AddBuf(UnitBufType::Slow, UnitBufDupCategory::FreezeTower, slowSeconds, slow);
    }
    AudioManager::Play(AudioManager::Freeze_Attack);
}

void FreezeTower::ShowBurst(bool isBig) const {
    if (attackMotion1 != nullptr && attackMotion2 != nullptr) {
        attackMotion1->SetActive(!isBig);
        attackMotion2->SetActive(isBig);
    }
    effects().CreateEffect(isBig ? "FreezeBigEffect" : "FreezeEffect", GetPosition());
    turretRenderer->StartAttackMotion();
}

float FreezeTower::DamageAgainst(const UnitBase& monster) const {
    float damage = directDamage();
    // The factors multiply: 10 damage with factors of 1.5 and 2 makes 30 against a near,
    // electrified monster.
    if (DistanceTo(monster) <= nearDistance) damage *= upgrades().Factor(Freeze_NearDmgUp);
    if (monster.bufList.HasBuf(UnitBufType::Electric)) damage *= upgrades().Factor(Freeze_EletricUp);
    return damage;
}

void FreezeTower::Shatter(std::vector<UnitBase*> shattering) {
    const float damage = upgrades().Value(Freeze_SlowExplosion) * directDamage();
    // An index is needed because the loop appends to the vector it walks, and growth would
    // invalidate iterators. Each slowed victim that dies joins the end, so the chain runs until no
    // new one is added.
    for (std::size_t next = 0; next < shattering.size(); ++next) {
        const Vec2 center = shattering[next]->GetPosition();
        for (MonsterUnit* monster : Utils::GetMonsterListInRange(center, shatterRange)) {
            const bool isBrittle = monster->bufList.HasSlow();
            monster->TakeDamage(damage, this);
            effects().CreateEffect("FreezeEffect", center);
            if (isBrittle && monster->isDead) shattering.push_back(monster);
        }
    }
}

}  // namespace crystalhold
