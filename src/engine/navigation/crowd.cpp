#include "engine/navigation/crowd.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace crystalhold {
namespace {

// Tuned on crowds of 30 to 1,000 that queue at a gap of one cell: all pass, and the queue does not shiver.
/// World units a second for a push of length 1.
constexpr float pushSpeed = 1.5f;
/// World units a second. Nobody is pushed faster than it can walk, or than this if it stands or crawls.
constexpr float shuffleSpeed = 0.4f;
/// The share of its speed that an agent gives up for an obstruction of 1, and the share that it always keeps.
constexpr float caution = 1.5f;
constexpr float insistence = 0.4f;
/// Seconds in which the velocity follows a change of course.
constexpr float responseTime = 0.06f;

/// World units to look ahead for a straight line that cuts the route short.
constexpr float shortcutRange = 8;
/// World units below which two points count as one.
constexpr float negligible = 1e-4f;

Vec2 Limit(Vec2 vector, float longest) {
    const float length = glm::length(vector);
    return length > longest ? vector * (longest / length) : vector;
}

/// Directions that differ well from one number to the next, for agents on the very same spot.
Vec2 ScatterDirection(int number) {
    constexpr float goldenAngle = 2.39996323f;
    const float angle = goldenAngle * static_cast<float>(number);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void Crowd::Walker::Press(Vec2 push) {
    if (!motion.avoidance) return;
    pressure += push;
    obstruction += std::max(0.f, -glm::dot(push, heading));
}

Crowd::Crowd(NavMesh mesh) : _mesh(std::move(mesh)) {}

Crowd::Member Crowd::Add(Vec2 position, const NavMotion& motion) {
    auto walker = std::make_unique<Walker>();
    walker->motion = motion;
    // An agent pushed about may double back through polygons that are already on its route.
    walker->corridor.init(2 * _mesh.polygonCount() + 16);
    const NavPoint start = _mesh.Nearest(position);
    walker->corridor.reset(start.polygon, ToDetour(start.position).data());

    if (_vacancies.empty()) {
        _walkers.push_back(std::move(walker));
        return static_cast<Member>(_walkers.size()) - 1;
    }
    const Member member = _vacancies.back();
    _vacancies.pop_back();
    _walkers[member] = std::move(walker);
    return member;
}

void Crowd::Remove(Member member) {
    _walkers[member].reset();
    _vacancies.push_back(member);
}

void Crowd::Send(Member member, Vec2 destination) {
    Walker& walker = *_walkers[member];
    dtPathCorridor& corridor = walker.corridor;
    const NavPoint start{corridor.getFirstPoly(), walker.position()};
    const NavPoint target = _mesh.NearestReachable(destination, start.polygon);

    // An agent keeps to the route it has. Searching afresh could make one that stands between two routes of nearly
    // the same length turn from one to the other for ever.
    if (walker.underWay && corridor.getLastPoly() == target.polygon) {
        corridor.moveTargetPosition(ToDetour(target.position).data(), &_mesh.query(), &_mesh.filter());
        return;
    }
    const std::span<const dtPolyRef> route = _mesh.Route(start, target);
    corridor.setCorridor(ToDetour(target.position).data(), route.data(), static_cast<int>(route.size()));
    walker.underWay = true;
}

void Crowd::Stop(Member member) {
    Walker& walker = *_walkers[member];
    if (std::exchange(walker.underWay, false)) walker.velocity = {0, 0};
}

void Crowd::Move(Member member, Vec2 offset) {
    Walker& walker = *_walkers[member];
    const DetourPoint position = ToDetour(walker.position());
    if (!walker.underWay) walker.corridor.reset(walker.corridor.getFirstPoly(), position.data());
    walker.corridor.movePosition(ToDetour(walker.position() + offset).data(), &_mesh.query(), &_mesh.filter());
}

void Crowd::Step(float seconds) {
    // Each walker and its route lie apart on the heap, and a crowd outgrows the cache: they are fetched a few walkers
    // ahead, the route once its walker has arrived.
    constexpr Member walkersAhead = 8;
    constexpr Member routesAhead = 4;
    const Member count = static_cast<Member>(_walkers.size());
    _discs.clear();
    for (Member member = 0; member < count; ++member) {
        if (member + walkersAhead < count) __builtin_prefetch(_walkers[member + walkersAhead].get());
        if (member + routesAhead < count) {
            if (const Walker* ahead = _walkers[member + routesAhead].get())
                __builtin_prefetch(ahead->corridor.getPath());
        }
        if (Walker* walker = _walkers[member].get()) {
            Steer(*walker, seconds);
            _discs.push_back({walker->position(), walker->motion.radius, member});
        }
    }
    _neighbours.ForEachOverlap(_discs, [this](const auto& a, const auto& b) { PressApart(a, b); });
    for (std::size_t i = 0; i < _discs.size(); ++i) {
        if (i + walkersAhead < _discs.size()) __builtin_prefetch(_walkers[_discs[i + walkersAhead].id].get());
        Advance(_discs[i].id, seconds);
    }
}

void Crowd::Steer(Walker& walker, float seconds) {
    walker.heading = walker.pressure = {0, 0};
    walker.wantedSpeed = walker.obstruction = 0;
    if (!walker.underWay) return;

    // Detour counts the agent's own position, and a corner it has just reached, among the corners asked for.
    constexpr int mostCorners = 3;
    std::array<DetourPoint, mostCorners> corners{};
    std::array<unsigned char, mostCorners> flags{};
    std::array<dtPolyRef, mostCorners> polygons{};
    const int count = walker.corridor.findCorners(corners[0].data(), flags.data(), polygons.data(), mostCorners,
                                                  &_mesh.query(), &_mesh.filter());
    if (count == 0) return;

    const Vec2 toCorner = FromDetour(corners[0].data()) - walker.position();
    const float distance = glm::length(toCorner);
    walker.heading = toCorner / distance;
    walker.wantedSpeed = walker.motion.speed;
    if (flags[0] & DT_STRAIGHTPATH_END) {
        walker.wantedSpeed = std::min(walker.wantedSpeed, distance / (2 * responseTime + seconds));
    } else {
        walker.corridor.optimizePathVisibility(corners[count - 1].data(), shortcutRange, &_mesh.query(),
                                               &_mesh.filter());
    }
}

void Crowd::PressApart(const NeighbourGrid::Disc& a, const NeighbourGrid::Disc& b) {
    const Vec2 apart = a.center - b.center;
    const float distance = glm::length(apart);
    const Vec2 direction = distance > negligible ? apart / distance : ScatterDirection(a.id + b.id);
    const Vec2 push = direction * (1 - distance / (a.radius + b.radius));
    _walkers[a.id]->Press(push);
    _walkers[b.id]->Press(-push);
}

void Crowd::Advance(Member member, float seconds) {
    Walker& walker = *_walkers[member];
    const float drive = walker.wantedSpeed * std::max(insistence, 1 - caution * walker.obstruction);
    const Vec2 wanted =
        Limit(walker.heading * drive + walker.pressure * pushSpeed, std::max(walker.wantedSpeed, shuffleSpeed));
    walker.velocity = glm::mix(walker.velocity, wanted, std::min(1.f, seconds / responseTime));

    const Vec2 offset = walker.velocity * seconds;
    if (glm::length(offset) > negligible) Move(member, offset);
}

}  // namespace crystalhold
