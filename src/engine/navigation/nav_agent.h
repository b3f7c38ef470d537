#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/navigation/nav_grid.h"
#include "engine/navigation/nav_motion.h"

namespace crystalhold {

class Crowd;

/// Moves its object over the scene's NavSurface in every fixed step. Positions and speeds are the world's.
///
/// While it is live and its type has a mesh it is always on that mesh: wherever it is put, by `Warp`, through its
/// transform or by being built over, it goes to the nearest point of it. Disabling it drops its destination.
class NavAgent final : public Component {
public:
    NavAgentType type() const { return _type; }
    void SetType(NavAgentType type);

    float speed() const { return _motion.speed; }
    void SetSpeed(float speed);
    float radius() const { return _motion.radius; }
    void SetRadius(float radius);
    bool avoidance() const { return _motion.avoidance; }
    void SetAvoidance(bool avoidance);

    /// False while it is not live, and before the surface is built.
    bool isOnNavMesh() const { return _crowd != nullptr; }

    /// Sets off at once for that point, or for the nearest to it that can be reached, and finds a new route whenever
    /// the surface is rebuilt. Refused off the mesh. Cheap enough to repeat in every step.
    bool SetDestination(Vec2 destination);
    const std::optional<Vec2>& destination() const { return _destination; }

    /// Drops the destination. Others may still nudge it aside.
    void Stop();

    /// Shifts it at once, sliding along obstacles. Does nothing off the mesh.
    void Move(Vec2 offset);

    /// Puts it there at once, across any obstacle. It keeps its destination.
    void Warp(Vec2 position);

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    /// Takes a fresh place in the crowd of its type, near its transform. The transform follows only in the next
    /// step, so a new flier is not pushed off an obstacle before it has been given its type.
    void JoinCrowd();
    void LeaveCrowd();
    void ApplyMotion();
    /// Follows a transform that something else has moved.
    void ReadTransform();
    void WriteTransform();

    NavAgentType _type = NavAgentType::Walking;
    NavMotion _motion;
    std::optional<Vec2> _destination;
    RosterSeat _seat;
    Crowd* _crowd = nullptr;
    int _member = 0;
    Vec2 _writtenPosition;
};

}  // namespace crystalhold
