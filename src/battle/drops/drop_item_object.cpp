/*
 * Carries a drop from its placing on the field to its release. While it waits, each physics step
 * shortens its time, and a touch by the hero credits it at once; the flight to the top bar that
 * follows is only for show. Both paths ask `isWaiting` first, so a drop in flight neither expires
 * nor pays twice.
 */
#include "battle/drops/drop_item_object.h"

#include <algorithm>

#include "battle/drops/drop_item_manager.h"
#include "battle/screen/battle_ui_root.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/hero/character_unit.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {
namespace {

/// Real seconds.
constexpr float flightTime = 0.5f;

/// The place in the world that lies behind an object of the screen.
std::optional<Vec2> WorldPointBehind(const GameObject* screenObject) {
    if (screenObject == nullptr) return std::nullopt;
    return Camera::main()->ScreenToWorld(screenObject->transform().position());
}

}  // namespace

// A reused object still has `_collecting` set and its shadow hidden from the last flight, so both
// are reset here.
void DropItemObject::Initialize(const DropItemInfo& info) {
    _info = info;
    _collecting = false;
    if (shadow != nullptr) shadow->SetActive(true);
}

void DropItemObject::FixedUpdate() {
    if (!isWaiting()) return;
    _info->remainTime -= Time::deltaTime();
    if (_info->remainTime <= 0) Release();
}

void DropItemObject::OnTriggerEnter(Collider& other) {
    if (!isWaiting() || other.object().Get<CharacterUnit>() == nullptr) return;
    AudioManager::Play(AudioManager::Coin_Gain);
    stageMgr().dropItemMgr->GainDropItem(*_info);
    Collect();
}

void DropItemObject::Collect() {
    _collecting = true;
    if (shadow != nullptr) shadow->SetActive(false);
    // `Collect` does not ask whether a flight is under way; a repeated call replaces the old one
    // instead of running two.
    StopAllRoutines();
    // The target is worked out once, so the flight does not follow later camera movement.
    StartRoutine(iCollectEffect(WorldPointBehind(stageMgr().ui->topUI().topUIRoot)));
}

Task<> DropItemObject::iCollectEffect(std::optional<Vec2> target) {
    const Vec2 start = transform().position();
    float elapsed = 0;
    // Without a target the loop is skipped and the drop is released straight away.
    while (target && elapsed < flightTime) {
        elapsed += Time::unscaledDeltaTime();
        // The last frame can run past the flight time, and the drop would overshoot the bar.
        const float progress = std::min(elapsed / flightTime, 1.0f);
        // Squaring makes the drop speed up: after 0.25 of the 0.5 seconds it has covered a quarter
        // of the way.
        transform().SetPosition(Lerp(start, *target, progress * progress));
        co_await NextFrame();
    }
    Release();
}

}  // namespace crystalhold
