/*
 * Plays a sprite list by stepping a frame clock, and catches up on long engine frames within one
 * Update. Play resets the clock and the fired events, then shows frame 0 at once. ShowFrame
 * handles the wrap or the end, and `_activated` tells Update whether to go on.
 */
#include "battle/animation/sprite_sequence.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/world/sprite_renderer.h"

namespace crystalhold {

void SpriteSequence::Play() {
    _clock = {};
    _activated = true;
    _frameEvents.BeginPass();
    spriteRenderer->SetEnabled(true);
    ShowFrame();
}

void SpriteSequence::Stop() {
    spriteRenderer->SetEnabled(false);
    _activated = false;
}

void SpriteSequence::SetEventFrame(AnimCallback callback, int frame) {
    _event = std::move(callback);
    _eventFrame = frame;
}

void SpriteSequence::SetEventCallback(std::string_view eventName, AnimCallback callback) {
    _frameEvents.SetCallback(eventName, std::move(callback));
}

void SpriteSequence::Awake() {
    if (spriteRenderer == nullptr) spriteRenderer = object().Get<SpriteRenderer>();
}

void SpriteSequence::Update() {
    if (!_activated) return;
    _clock.elapsedTime += Time::deltaTime();
    // Both conditions are checked anew at each step, as a callback may stop or destroy the
    // sequence. At 10 frames a second, 0.25 s gives two steps and keeps 0.05 s.
    while (_activated && isLive() && _clock.Advance(framePerSec)) {
        ShowFrame();
        // Compared after ShowFrame has wrapped the index, so in a repeating sequence frame 0
        // matches at each wrap, but not at Play.
        if (_event && _eventFrame == _clock.index) {
            const AnimCallback running = _event;
            running();
        }
    }
}

void SpriteSequence::ShowFrame() {
    const int count = static_cast<int>(sprites.size());
    if (count > 0) {
        _frameEvents.Fire(events, _clock.index);
        if (_clock.index >= count) _frameEvents.BeginPass();
    }

    if (!repeat && _clock.index >= count) {
        // An empty one-shot ends at once and hides its renderer whatever `autoDisable` says.
        if (autoDisable || count == 0) Stop();
        // Cleared before the event is raised, so that a handler can call Play and have the
        // sequence keep running.
        _activated = false;
        endCallback.Raise();
    } else if (count > 0) {
        _clock.index %= count;
        spriteRenderer->sprite = sprites[_clock.index];
    }
}

}  // namespace crystalhold
