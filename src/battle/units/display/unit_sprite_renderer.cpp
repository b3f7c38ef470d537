/*
 * Shows a motion by switching on the object of its sequence, and plays a hit as a wobble of the
 * scale with a fading blink. StartHitEffect shows the first frame at once and Update carries the
 * progress on. StopHitEffect brings scale and blink back to rest.
 */
#include "battle/units/display/unit_sprite_renderer.h"

#include <algorithm>

#include "battle/animation/sprite_sequence.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/world/sprite_renderer.h"

namespace crystalhold {

void UnitSpriteRenderer::SetBlink(float blink) {
    for (const SpriteSequence* sequence : {idle, move, attack}) {
        if (sequence != nullptr && sequence->spriteRenderer != nullptr) sequence->spriteRenderer->blink = blink;
    }
}

void UnitSpriteRenderer::StartHitEffect() {
    _t = 0;
    _bHitEffect = true;
    ShowHit();
}

void UnitSpriteRenderer::StopHitEffect() {
    _t = 0;
    _bHitEffect = false;
    transform().SetLocalScale(1);
    SetBlink(0);
}

void UnitSpriteRenderer::Update() {
    constexpr float flashesPerSecond = 3;
    if (!_bHitEffect) return;
    _t += flashesPerSecond * Time::deltaTime();
    if (_t >= 1) {
        StopHitEffect();
    } else {
        ShowHit();
    }
}

void UnitSpriteRenderer::ShowMotion(UnitMotion motion) {
    const std::pair<UnitMotion, SpriteSequence*> sequences[] = {
        {UnitMotion::Idle, idle}, {UnitMotion::Move, move}, {UnitMotion::Attack, attack}, {UnitMotion::Die, die}};
    for (const auto& [shownFor, sequence] : sequences) {
        if (sequence != nullptr) sequence->object().SetActive(false);
    }
    // A second pass, so that a sequence set for two motions is not switched off after it was
    // switched on.
    for (const auto& [shownFor, sequence] : sequences) {
        if (sequence != nullptr && shownFor == motion) sequence->object().SetActive(true);
    }
}

void UnitSpriteRenderer::ShowHit() {
    // At _t 0 the scale is 1 by 1 and the blink 1; at 0.25 the unit is 0.7 wide and 1.3 high with
    // a blink of 0.5; from 0.5 on the blink is 0.
    const float stretch = (std::sin(2 * std::numbers::pi_v<float> * _t) + 1) / 2;
    transform().SetLocalScale({0.7f + 0.6f * (1 - stretch), 0.7f + 0.6f * stretch});
    SetBlink(std::max(1 - 2 * _t, 0.0f));
}

}  // namespace crystalhold
