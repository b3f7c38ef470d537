#pragma once

#include "battle/animation/frame_clock.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace crystalhold {

class Image;

/// Plays frames on an interface image from the start whenever it is enabled, in game time and at most one a frame.
class ImageSequence final : public Component {
public:
    Image* img = nullptr;  ///< That of its own object when not set.
    SpriteFrames sprites;
    int framePerSec = 10;
    bool repeat = true;
    Event<> endCallback;  ///< Raised when a one-shot has passed its last frame and hidden the image.

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void ShowFrame();

    FrameClock _clock;
    bool _activated = false;
};

}  // namespace crystalhold
