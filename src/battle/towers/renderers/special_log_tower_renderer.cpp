/*
 * Turns the log object on when an attack starts, and a per-frame timer turns it off again 0.3
 * seconds later.
 */
#include "battle/towers/renderers/special_log_tower_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace crystalhold {

namespace {

constexpr float motionSeconds = 0.3f;

}  // namespace

void SpecialLogTowerRenderer::StartAttackMotion() {
    log->SetActive(true);
    _attackMotion = true;
    _attackMotionElapsed = 0;
}

void SpecialLogTowerRenderer::IdleMotion() {
    log->SetActive(false);
}

void SpecialLogTowerRenderer::Update() {
    if (!_attackMotion) return;
    _attackMotionElapsed += Time::deltaTime();
    // Holds the log at its parent's origin on each frame of the motion, the last one included.
    log->transform().SetLocalPosition({});
    if (_attackMotionElapsed < motionSeconds) return;
    _attackMotion = false;
    IdleMotion();
}

}  // namespace crystalhold
