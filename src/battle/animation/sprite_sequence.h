#pragma once

#include "battle/animation/frame_clock.h"
#include "battle/animation/frame_events.h"
#include "engine/core/component.h"

namespace crystalhold {

class SpriteRenderer;

/// Plays one list of frames from its start whenever it is enabled, in game time. A long engine frame advances it by
/// several frames, and the events of each fire.
class SpriteSequence : public Component {
public:
    SpriteRenderer* spriteRenderer = nullptr;  ///< That of its own object when not set.
    SpriteFrames sprites;
    int framePerSec = 10;
    bool repeat = true;
    bool autoDisable = true;  ///< Whether a one-shot hides its renderer at the end.
    std::vector<SpriteAnimClipEventData> events;
    Event<> endCallback;  ///< Raised once when a one-shot has passed its last frame.

    void Play();
    void Stop();

    /// Has `callback` called whenever the sequence advances to `frame`.
    void SetEventFrame(AnimCallback callback, int frame);
    void ClearEvent() { _event = nullptr; }

    /// An empty callback removes the entry.
    void SetEventCallback(std::string_view eventName, AnimCallback callback);

private:
    void Awake() override;
    void OnEnable() override { Play(); }
    void Update() override;

    void ShowFrame();

    AnimCallback _event;
    int _eventFrame = 0;
    FrameClock _clock;
    FrameEvents _frameEvents;
    bool _activated = false;
};

}  // namespace crystalhold
