#pragma once

#include "engine/core/component.h"

namespace crystalhold {

class NavAgent;

/// Moves a unit through the NavAgent of its object. Positions and speeds are the world's.
class UnitAgent final : public Component {
public:
    static constexpr int defaultAgentId = 0;
    static constexpr int airAgentId = 1;

    /// Gives up the destination and shifts the unit along the mesh.
    void Move(Vec2 offset);

    /// For half a second after a destination was taken, one close to it is ignored, together with its speed.
    void SetDestination(Vec2 pos, float speed);
    void StopMoving();
    void Teleport(Vec2 pos);

    void SetEnable(bool enable);
    void SetAvoidance(bool avoidance);
    void SetAgentType(int settingsIndex);

    /// Only interrupts the walk: the push itself is `UnitBase::SetKnockback`.
    void SetKnockback(Vec2 /*dir*/, float /*power*/) { StopMoving(); }

private:
    void Awake() override;
    void Update() override;

    NavAgent* _agent = nullptr;
    Vec2 _prevDest;
    float _destDelay = 0;
};

/// A probe for the navigation mesh: sends the NavAgent of its object to wherever the right mouse button is pressed.
class SampleUnit final : public Component {
private:
    void Update() override;
};

}  // namespace crystalhold
