/*
 * Moves a shot by one fixed step at a time and turns its trigger contacts into callbacks.
 * `Initialize` stores the callbacks and narrows the collider's mask; afterwards `FixedUpdate`
 * steers and reports the end, while `OnTriggerEnter` reports hits. A callback may release the
 * shot, so each runs last or is followed by a check.
 */
#include "battle/projectiles/flights.h"

#include "battle/units/battle_layers.h"
#include "battle/units/unit_base.h"
#include "engine/core/time.h"

namespace crystalhold {

namespace {

// `faction` is the side to be hit, not the shooter's. A shot without a collider is left alone.
void WatchTargetsOf(Faction faction, const GameObject& shot) {
    if (auto* collider = shot.Get<Collider>()) collider->SetMask(MaskOf(layers::TargetsOf(faction)));
}

}  // namespace

void ProjStraightMoveComponent::Initialize(Faction faction, Vec2 direction, float speed, float maxDistance,
                                           ProjHitCallback onHit, ProjEndCallback onEnd) {
    _faction = faction;
    _startPos = transform().position();
    _dir = Normalized(direction);
    _speed = speed;
    _maxDistance = maxDistance;
    _onHit = std::move(onHit);
    _onEnd = std::move(onEnd);
    transform().SetLocalRotation(AngleOf(_dir));
    WatchTargetsOf(faction == Faction::Player ? Faction::Enemy : Faction::Player, object());
}

void ProjStraightMoveComponent::FixedUpdate() {
    const Vec2 step = _dir * _speed * Time::fixedDeltaTime;
    const Vec2 position = transform().position() + step;
    transform().SetPosition(position);

    // A shot that stands still gets the contacts of one step.
    const bool isStuck = std::exchange(_hasStepped, true) && step == Vec2{};
    if (_onEnd && (isStuck || SquaredLength(position - _startPos) >= _maxDistance * _maxDistance)) _onEnd();
}

void ProjStraightMoveComponent::OnTriggerEnter(Collider& other) {
    auto* unit = other.object().Get<UnitBase>();
    if (unit != nullptr && _onHit && FactionChecker::IsHostile(_faction, unit->faction)) _onHit(*unit);
}

void ProjTargetMoveComponent::Initialize(UnitBase* target, float speed, ProjHitCallback onHit,
                                         ProjEndCallback onMissing) {
    _target = target;
    _speed = speed;
    _onHit = std::move(onHit);
    _onMissing = std::move(onMissing);
    if (target == nullptr) return;
    _targetPos = target->GetPosition();
    transform().SetLocalRotation(AngleOf(_targetPos - transform().position()));
    WatchTargetsOf(target->faction, object());
}

void ProjTargetMoveComponent::FixedUpdate() {
    constexpr float arrivalDistance = 0.1f;
    const Vec2 position = transform().position();
    if (_target != nullptr && !_target->isDead) {
        _targetPos = _target->GetPosition();
    } else if (_onMissing && glm::distance(position, _targetPos) <= arrivalDistance) {
        // Copied because the callback may call `Initialize`, which would replace `_onMissing`
        // while it runs.
        const ProjEndCallback running = _onMissing;
        running();
        // The callback may have released the shot, and then this flight must not move it.
        if (!isLive()) return;
    }

    const Vec2 way = _targetPos - position;
    // With no distance left there is no direction, and the fraction below would divide by zero.
    // With 2 units to go, speed 5 and a step of 0.02 seconds the fraction is 0.05.
    if (way == Vec2{}) return;
    transform().SetPosition(Lerp(position, _targetPos, _speed * Time::fixedDeltaTime / glm::length(way)));
    transform().SetLocalRotation(AngleOf(way));
}

void ProjTargetMoveComponent::OnTriggerEnter(Collider& other) {
    if (_target == nullptr || &other.object() != &_target->object() || !_onHit) return;
    // Copied for the same reason as `_onMissing`: a hit may aim the shot at another unit.
    const ProjHitCallback running = _onHit;
    running(*_target);
}

}  // namespace crystalhold
