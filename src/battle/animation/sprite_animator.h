#pragma once

#include <memory>

#include "battle/animation/frame_clock.h"
#include "battle/animation/frame_events.h"
#include "engine/core/component.h"

namespace crystalhold {

class SpriteRenderer;

/// Plays named clips on a sprite renderer, in game time and by at most one clip frame in an engine frame.
///
/// A one-shot clip stays on its last sprite and calls its end callback at every further frame step. The events of a
/// repeating clip's frame 0 fire in its first pass only.
class SpriteAnimator : public Component {
public:
    SpriteRenderer* spriteRenderer = nullptr;

    /// A change takes effect when the animator is next enabled or reset.
    std::shared_ptr<const SpriteAnimControllerData> data;

    /// The clip that is playing goes on unless `forceReset` is set. An unknown name leaves no clip.
    void SetAnimation(std::string_view animName, bool forceReset = false);
    bool HasAnimation(std::string_view animName) const { return Find(animName) != nullptr; }
    std::string_view currentAnimName() const;

    void SetSpeed(float speed) { _speed = speed; }

    /// An empty callback removes the entry.
    void SetEventCallback(std::string_view eventName, AnimCallback callback);
    void SetEndCallback(std::string_view animName, AnimCallback callback);

    /// Takes the clips from `data` again and starts the default one.
    void ResetAnimator();

private:
    void OnEnable() override;
    void Update() override;

    const SpriteAnimControllerItem* Find(std::string_view animName) const;
    void ShowFrame();

    std::shared_ptr<const SpriteAnimControllerData> _curData;
    const SpriteAnimControllerItem* _currentAnim = nullptr;  ///< Points into `_curData`.
    FrameEvents _frameEvents;
    NamedCallbacks _endEvents;
    FrameClock _clock;
    float _speed = 1;
};

}  // namespace crystalhold
