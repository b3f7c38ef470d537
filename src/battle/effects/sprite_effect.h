#pragma once

#include "battle/animation/frame_clock.h"
#include "battle/effects/effect_base.h"
#include "engine/render/sprite.h"

namespace crystalhold {

class SpriteRenderer;

/// An effect that plays its frames from the start whenever it is enabled.
class SpriteEffect : public EffectBase {
public:
    SpriteRenderer* spriteRenderer = nullptr;  ///< That of its own object when not set.
    SpriteFrames sprites;
    int framePerSec = 10;
    bool repeat = true;
    bool autoRelease = true;  ///< Off for a part of another template, which must never go to a pool.
    Event<> endCallback;      ///< Raised when a one-shot has passed its last frame.

    void Release() override;
    void Stop() override;

protected:
    void Update() override;

private:
    void Awake() override;
    void OnEnable() override;

    void ShowFrame();

    FrameClock _clock;
    bool _activated = false;
};

}  // namespace crystalhold
