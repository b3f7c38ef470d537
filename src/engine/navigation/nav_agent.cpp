/*
 * Ties a component's transform to one member of the crowd that serves its type. The crowd pointer
 * doubles as the on-mesh flag, and the member number means something only while that pointer is
 * set. SetDestination and Move first check whether something else has moved the transform, and
 * rejoin the crowd from there if so.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>

#include "engine/navigation/crowd.h"
#include "engine/navigation/navigation.h"

namespace crystalhold {

void NavAgent::SetType(NavAgentType type) {
    _type = type;
    JoinCrowd();
}

void NavAgent::SetSpeed(float speed) {
    _motion.speed = std::max(0.f, speed);
    ApplyMotion();
}

void NavAgent::SetRadius(float radius) {
    _motion.radius = std::max(0.f, radius);
    ApplyMotion();
}

void NavAgent::SetAvoidance(bool avoidance) {
    _motion.avoidance = avoidance;
    ApplyMotion();
}

bool NavAgent::SetDestination(Vec2 destination) {
    if (!isOnNavMesh()) return false;
    ReadTransform();
    _destination = destination;
    _crowd->Send(_member, destination);
    return true;
}

void NavAgent::Stop() {
    _destination.reset();
    if (isOnNavMesh()) _crowd->Stop(_member);
}

void NavAgent::Move(Vec2 offset) {
    if (!isOnNavMesh()) return;
    ReadTransform();
    _crowd->Move(_member, offset);
    WriteTransform();
}

void NavAgent::Warp(Vec2 position) {
    // JoinCrowd starts from the transform, so this comes first; the write afterwards puts the
    // object on the mesh point that was found.
    transform().SetPosition(position);
    JoinCrowd();
    if (isOnNavMesh()) WriteTransform();
}

void NavAgent::OnEnable() {
    Navigation::current()._agents.Join(*this, _seat);
    JoinCrowd();
}

void NavAgent::OnDisable() {
    _seat.Leave();
    _destination.reset();
    LeaveCrowd();
}

void NavAgent::JoinCrowd() {
    LeaveCrowd();
    // Without a seat the pointer stays null, so a type set while disabled is merely remembered.
    if (_seat.isTaken()) _crowd = Navigation::current().CrowdOf(_type);
    if (!isOnNavMesh()) return;
    _writtenPosition = transform().position();
    _member = _crowd->Add(_writtenPosition, _motion);
    // The new member knows nothing of the old one's route.
    if (_destination) _crowd->Send(_member, *_destination);
}

void NavAgent::LeaveCrowd() {
    if (isOnNavMesh()) _crowd->Remove(_member);
    _crowd = nullptr;
}

void NavAgent::ApplyMotion() {
    if (isOnNavMesh()) _crowd->SetMotion(_member, _motion);
}

void NavAgent::ReadTransform() {
    // Exact comparison works because WriteTransform stores what the transform gives back.
    if (transform().position() != _writtenPosition) JoinCrowd();
}

void NavAgent::WriteTransform() {
    transform().SetPosition(_crowd->PositionOf(_member));
    // Read back, because the way through the parent's space may round.
    _writtenPosition = transform().position();
}

}  // namespace crystalhold
