#pragma once

#include <limits>

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace crystalhold {

class SpriteRenderer;

/// Shows its sprites one after another, from the first whenever it is enabled. The last one stays when the passes are
/// over. A target that was not set is taken from the animator's own object.
class SequenceAnimator : public Component {
public:
    static constexpr int endless = std::numeric_limits<int>::max();

    SpriteFrames sprites;
    float frameDelay = 0.1f;  ///< Seconds.

protected:
    virtual void FindTargets() = 0;
    virtual void Show(const Sprite* sprite) = 0;
    virtual int passes() const { return endless; }
    virtual bool usesRealTime() const { return false; }

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    Task<> Play(int passCount, float delay);
};

/// On a sprite renderer, for ever.
class KVSpriteAnimator : public SequenceAnimator {
public:
    SpriteRenderer* spriteRenderer = nullptr;

protected:
    void FindTargets() override;
    void Show(const Sprite* sprite) override;
};

/// On a sprite renderer, a set number of times.
class KvSpriteRendererSpriteAnimator : public KVSpriteAnimator {
public:
    int repeatCount = endless;

protected:
    int passes() const override { return repeatCount; }
};

/// On a sprite renderer and an image, whichever are there, a set number of times.
class KvSpriteAnimator : public KvSpriteRendererSpriteAnimator {
public:
    Image* image = nullptr;

protected:
    void FindTargets() override;
    void Show(const Sprite* sprite) override;
};

/// On an image, a set number of times.
class KvUIImageSpriteAnimator : public SequenceAnimator {
public:
    int repeatCount = endless;
    bool isUnscaledTime = false;
    Image* image = nullptr;

protected:
    void FindTargets() override;
    void Show(const Sprite* sprite) override;
    int passes() const override { return repeatCount; }
    bool usesRealTime() const override { return isUnscaledTime; }
};

/// Makes a widget show the frames of an interface clip, as in "Hero/Figure", on real time.
Widget Animated(Widget widget, std::string_view clip, float frameDelay, int repeatCount = SequenceAnimator::endless);

}  // namespace crystalhold
