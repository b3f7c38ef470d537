/*
 * Steers a unit by passing its orders to the NavAgent found on the same object in Awake, which
 * must run before them. Repeated orders to nearly the same place are held back by a timer that
 * Update runs down. Stopping, shifting and teleporting clear that timer, so the next destination
 * is taken at once.
 */
#include "battle/units/unit_agent.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace crystalhold {

namespace {

constexpr float repathDelay = 0.5f;
// A squared distance, so destinations less than about 0.71 units apart count as the same.
constexpr float sameDestinationSquared = 0.5f;

}  // namespace

void UnitAgent::Move(Vec2 offset) {
    StopMoving();
    _agent->Move(offset);
}

void UnitAgent::SetDestination(Vec2 pos, float speed) {
    // While the delay runs, a target that has shifted by 0.6 is ignored, as 0.36 is below 0.5; one
    // that has shifted by 0.8 gives 0.64 and goes through.
    if (_destDelay > 0 && SquaredLength(pos - _prevDest) < sameDestinationSquared) return;
    if (!_agent->isOnNavMesh()) return;
    // The delay starts only when the agent takes the destination, so a refused one can be tried
    // again at the next call. The speed is set either way.
    if (_agent->SetDestination(pos)) {
        _prevDest = pos;
        _destDelay = repathDelay;
    }
    _agent->SetSpeed(speed);
}

void UnitAgent::StopMoving() {
    if (_agent->destination()) _agent->Stop();
    _destDelay = 0;
}

void UnitAgent::Teleport(Vec2 pos) {
    StopMoving();
    _agent->Warp(pos);
}

void UnitAgent::SetEnable(bool enable) {
    _agent->SetEnabled(enable);
}

void UnitAgent::SetAvoidance(bool avoidance) {
    _agent->SetAvoidance(avoidance);
}

void UnitAgent::SetAgentType(int settingsIndex) {
    // Every index other than `airAgentId` walks.
    _agent->SetType(settingsIndex == airAgentId ? NavAgentType::Flying : NavAgentType::Walking);
}

void UnitAgent::Awake() {
    _agent = object().Get<NavAgent>();
}

void UnitAgent::Update() {
    _destDelay = std::max(_destDelay - Time::deltaTime(), 0.0f);
}

void SampleUnit::Update() {
    if (!Input::wasSecondaryPressed()) return;
    auto* agent = object().Get<NavAgent>();
    const Camera* camera = Camera::main();
    if (agent != nullptr && camera != nullptr) agent->SetDestination(camera->ScreenToWorld(Input::position()));
}

}  // namespace crystalhold
