/*
 * Filters what enters the trigger: colliders without a UnitTarget, or whose unit is not a
 * MonsterUnit, pass without an event.
 */
#include "battle/stage/enemy_goal_trigger.h"

#include "battle/units/monster_unit.h"
#include "battle/units/unit_target.h"

namespace crystalhold {

void EnemyGoalTrigger::OnTriggerEnter(Collider& other) {
    const auto* target = other.object().Get<UnitTarget>();
    if (target == nullptr) return;
    if (auto* monster = dynamic_cast<MonsterUnit*>(target->unit)) OnEnter.Raise(*monster);
}

}  // namespace crystalhold
