/*
 * Steps through a list of sprites by game time. Enabling resets the clock and shows the first
 * frame; `Update` then shows one frame for each advance of the clock until `Stop` or `Release`
 * clears `_activated`.
 */
#include "battle/effects/sprite_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/world/sprite_renderer.h"

namespace crystalhold {

void SpriteEffect::Release() {
    _activated = false;
    EffectBase::Release();
}

void SpriteEffect::Stop() {
    spriteRenderer->SetEnabled(false);
    _activated = false;
    EffectBase::Stop();
    if (autoRelease) Release();
}

void SpriteEffect::Update() {
    if (!_activated) return;
    // A long tick can be worth several frames, and showing one may end the effect, so the loop
    // checks `_activated` before each.
    _clock.elapsedTime += Time::deltaTime();
    while (_activated && _clock.Advance(framePerSec)) ShowFrame();
}

void SpriteEffect::Awake() {
    if (spriteRenderer == nullptr) spriteRenderer = object().Get<SpriteRenderer>();
}

void SpriteEffect::OnEnable() {
    _clock = {};
    _activated = true;
    spriteRenderer->SetEnabled(true);
    ShowFrame();
}

void SpriteEffect::ShowFrame() {
    const int count = static_cast<int>(sprites.size());
    // With four sprites a one-shot ends when the index reaches 4. With none it ends on its first
    // `ShowFrame`, as it is enabled.
    if (!repeat && _clock.index >= count) {
        if (autoRelease) {
            // This path does not raise `onStop`; a part whose stopping others wait for needs
            // `autoRelease` off.
            Release();
        } else {
            Stop();
        }
        endCallback.Raise();
    }
    // The modulo below would divide by zero.
    if (count == 0) return;
    _clock.index %= count;
    spriteRenderer->sprite = sprites[_clock.index];
}

}  // namespace crystalhold
