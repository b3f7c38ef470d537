/*
 * Moves a log upwards by fixed steps and applies damage, a possible stun and an effect to the
 * monsters it touches. Distance or another tower breaks it; `_destoryed` then stops movement and
 * contacts while `die` is shown.
 */
#include "battle/projectiles/towers/log_projectile.h"

#include "battle/animation/sprite_sequence.h"
#include "battle/effects/effect_manager.h"
#include "battle/units/monster_unit.h"
#include "battle/units/unit_search.h"
#include "engine/core/time.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr float rollSpeed = 3;  ///< World units a second.

}  // namespace

void LogProjectile::Initialize(Tower& owner, float damage, float distance) {
    Arm(owner, damage);
    _distance = distance;
    _moved = 0;
    _damaged.clear();
    SetBroken(false);
}

void LogProjectile::FixedUpdate() {
    if (_destoryed) return;
    const float step = rollSpeed * Time::fixedDeltaTime;
    transform().SetPosition(transform().position() + Vec2{0, step});
    _moved += step;
    if (_moved >= _distance) SetBroken(true);
}

void LogProjectile::OnTriggerEnter(Collider& other) {
    if (_destoryed) return;
    if (auto* monster = other.object().Get<MonsterUnit>()) {
        if (!Holds(_damaged, monster)) RunOver(*monster);
    } else if (const auto* tower = other.object().Get<Tower>()) {
        // `_tower` itself is exempt, so touching it does not break the log.
        if (tower != _tower) SetBroken(true);
    }
}

void LogProjectile::RunOver(MonsterUnit& monster) {
    // Recorded first, so a further contact with the same monster is ignored.
    _damaged.emplace_back(&monster);

    const HeldUpgrades held = upgrades();
    // The bonus is a share of the damage: 40 with a `Log_SmallUp` of 0.25 hits a small monster for
    // 50 and others for 40.
    const float bonus = monster.sizeType() == MonsterSizeType::Small ? _damage * held.Value(Log_SmallUp) : 0;
    if (held.Roll(Log_Stun, Log_StunProb)) monster.AddBuf(UnitBufType::Stun, held.Duration(Log_Stun), 0);
    monster.TakeDamage(_damage + bonus, nullptr);
    effects().CreateHitEffect(monster, "LogHitEffect");
}

void LogProjectile::SetBroken(bool broken) {
    _destoryed = broken;
    move->object().SetActive(!broken);
    die->object().SetActive(broken);
}

}  // namespace crystalhold
