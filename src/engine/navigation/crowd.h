#pragma once

#include <memory>
#include <vector>

#include <DetourPathCorridor.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_motion.h"
#include "engine/navigation/neighbour_grid.h"

namespace crystalhold {

/// Any number of agents on one mesh, each following a Detour corridor. They keep apart softly: overlapping agents
/// press on one another and ease off behind those in front, but nobody is ever solid, so no gap can jam.
class Crowd {
public:
    /// Names an agent from `Add` until `Remove`.
    using Member = int;

    explicit Crowd(NavMesh mesh);

    /// Adds a standing agent at the point of the mesh nearest to `position`.
    Member Add(Vec2 position, const NavMotion& motion);
    void Remove(Member member);

    Vec2 PositionOf(Member member) const { return _walkers[member]->position(); }
    void SetMotion(Member member, const NavMotion& motion) { _walkers[member]->motion = motion; }
    /// Sends it to the reachable point nearest to `destination`. The route is found at once.
    void Send(Member member, Vec2 destination);
    void Stop(Member member);
    /// Shifts it at once, sliding along whatever is in the way.
    void Move(Member member, Vec2 offset);

    void Step(float seconds);

private:
    struct Walker {
        dtPathCorridor corridor;
        NavMotion motion;
        bool underWay = false;
        Vec2 velocity;

        // Worked out afresh in every step.
        Vec2 heading;
        float wantedSpeed = 0;
        /// The sum of the neighbours' pushes, each of length 0 (touching) to 1 (on the same spot).
        Vec2 pressure;
        /// The part of those pushes that comes from ahead.
        float obstruction = 0;

        Vec2 position() const { return FromDetour(corridor.getPos()); }
        void Press(Vec2 push);
    };

    void Steer(Walker& walker, float seconds);
    void PressApart(const NeighbourGrid::Disc& a, const NeighbourGrid::Disc& b);
    void Advance(Member member, float seconds);

    NavMesh _mesh;
    /// By member; empty where one was removed.
    std::vector<std::unique_ptr<Walker>> _walkers;
    std::vector<Member> _vacancies;
    std::vector<NeighbourGrid::Disc> _discs;
    NeighbourGrid _neighbours;
};

}  // namespace crystalhold
