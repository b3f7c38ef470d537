/*
 * Puts the object's colliders on the target layer of the unit's faction, once, at Awake; without a
 * unit they stay unchanged.
 */
#include "battle/units/unit_target.h"

#include "battle/units/battle_layers.h"
#include "battle/units/unit_base.h"
#include "engine/physics/collider.h"

namespace crystalhold {

void UnitTarget::Awake() {
    if (unit == nullptr) return;
    for (Collider* collider : object().GetAll<Collider>()) collider->SetLayer(layers::TargetsOf(unit->faction));
}

}  // namespace crystalhold
