#pragma once

namespace crystalhold {

/// How one agent moves among the others.
struct NavMotion {
    /// World units a second.
    float speed = 1;
    /// The room it keeps from other agents, in world units. It has no bearing on which gaps it fits through.
    float radius = 0.15f;
    /// Whether it gives way. One that does not is never pushed, and the others still give way to it.
    bool avoidance = true;
};

}  // namespace crystalhold
