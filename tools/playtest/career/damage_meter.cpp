/*
 * Listens to a stage's hurt event and books the damage under the name of its source. `Count`
 * receives the hit and asks `SourceOf` for the name. A known attacker settles it at once;
 * otherwise the victim's ticking buffs decide, and after them the nearest projectile. That
 * evidence holds only at the moment of the hit, so the source is settled inside the event.
 */
#include "playtest/career/damage_meter.h"

#include <algorithm>
#include <limits>

#include "battle/buffs/buf_kinds.h"
#include "battle/projectiles/towers/log_projectile.h"
#include "battle/projectiles/towers/missile_projectile.h"
#include "battle/stage/enemy_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/towers/tower.h"
#include "battle/units/monster_unit.h"
#include "engine/core/world.h"

namespace crystalhold {
namespace {

/// The victim's buff of that type, if it is dealing its damage just now: it winds its timer up only afterwards.
template <class Buf>
const Buf* Ticking(const MonsterUnit& victim, UnitBufType type) {
    const auto* buf = dynamic_cast<const Buf*>(victim.bufList.GetBuf(type));
    return buf != nullptr && buf->damageRemainTime <= 0 ? buf : nullptr;
}

template <class Projectile>
float DistanceToNearest(const MonsterUnit& victim) {
    // Infinity stands for no active projectile, so the test against the reach needs no special
    // case.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Projectile* projectile : World::current().FindAll<Projectile>()) {
        if (!projectile->object().activeSelf()) continue;
        nearest = std::min(nearest, glm::distance(projectile->transform().position(), victim.GetPosition()));
    }
    return nearest;
}

}  // namespace

// The callback holds `this`, so the meter must stay at its address while subscribed; that is why
// it cannot be copied.
DamageMeter::DamageMeter(StageManager& stage)
    : _onHurt(stage.enemyMgr->OnEnemyHurt.Subscribe(std::bind_front(&DamageMeter::Count, this))) {}

double DamageMeter::DealtBy(std::string_view source) const {
    const auto found = _dealt.find(source);
    return found != _dealt.end() ? found->second : 0;
}

void DamageMeter::Count(const MonsterUnit& victim, float damage, const UnitBase* attacker) {
    const std::string_view source = SourceOf(victim, attacker);
    // The hit points are already lowered here: 30 damage that leaves -12 counts as 18. The keys
    // are views, so a tower's `resource` must outlive the meter.
    _dealt[source] += damage + static_cast<float>(std::min(victim.hp, 0));
    if (source == "Blade" || source == "Hook") _lastCutBy[&victim] = source;
    // The key is an address, which a later monster may be given. A stale entry would credit that
    // one's bleeding to the wrong tower.
    if (victim.hp <= 0) _lastCutBy.erase(&victim);
}

std::string_view DamageMeter::SourceOf(const MonsterUnit& victim, const UnitBase* attacker) const {
    if (const auto* tower = dynamic_cast<const Tower*>(attacker)) return tower->data().resource;
    if (attacker != nullptr) return hero;

    // When several of these buffs tick at once, the first match takes the credit.
    if (Ticking<UnitBuf_damage>(victim, UnitBufType::Electric) != nullptr) return "Thunder";
    if (Ticking<UnitBuf_damage>(victim, UnitBufType::Bleed) != nullptr) {
        const auto cut = _lastCutBy.find(&victim);
        return cut != _lastCutBy.end() ? cut->second : hero;
    }
    if (const auto* poison = Ticking<UnitBuf_poison>(victim, UnitBufType::Poison)) {
        return poison->dupCategory == UnitBufDupCategory::Armor ? hero : "Gas";
    }

    // A monster may carry two poisons, and only the first was looked at.
    constexpr float reach = 2.5f;
    const float log = DistanceToNearest<LogProjectile>(victim);
    const float missile = DistanceToNearest<MissileProjectile>(victim);
    if (std::min(log, missile) > reach) return hero;
    return log < missile ? "Log" : "Missile";
}

}  // namespace crystalhold
