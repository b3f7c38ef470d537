#pragma once

#include "battle/effects/effect_base.h"

namespace crystalhold {

/// An effect in three parts, each an optional child effect: it starts, goes on until it is stopped, and ends.
class SequenceEffect : public EffectBase {
public:
    /// The start and the end tell that they are over by stopping.
    EffectBase* startEffect = nullptr;
    EffectBase* doingEffect = nullptr;
    EffectBase* endEffect = nullptr;
    bool releaseOnFinishEnd = true;
    Event<> onFinishEnd;

    /// Goes over to the end part. Does nothing unless the effect is playing.
    void Stop() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _isPlaying = false; }

    void ShowOnly(const EffectBase* shown);
    void FinishEnd();

    bool _isPlaying = false;
};

}  // namespace crystalhold
