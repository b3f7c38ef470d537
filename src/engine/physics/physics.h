#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace crystalhold {

/// What concerns all colliders together.
class Physics {
public:
    /// The live colliders that the circle touches where they are now, in the order in which they were enabled. Name the
    /// layers: searching a crowd's range triggers as well costs many times more.
    static std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask = allLayers);

    /// For the Engine: reports the entries and exits of one fixed step.
    static void Step();
};

}  // namespace crystalhold
