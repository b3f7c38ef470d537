#pragma once

#include "battle/units/unit_types.h"
#include "engine/physics/layers.h"

namespace crystalhold {

/// The physics layers of the battle. The two sides' hit boxes lie apart, so that the range triggers of a thousand
/// monsters are only ever tested against the hero and the nexus. Shots and drops stay on layer 0, which nothing
/// searches.
namespace layers {

inline constexpr PhysicsLayer targetter = 1;
inline constexpr PhysicsLayer enemyTarget = 2;
inline constexpr PhysicsLayer playerTarget = 3;

/// Towers' bodies: no target for anybody, but in a log's way.
inline constexpr PhysicsLayer tower = 4;

constexpr PhysicsLayer TargetsOf(Faction faction) {
    return faction == Faction::Enemy ? enemyTarget : playerTarget;
}

}  // namespace layers

}  // namespace crystalhold
