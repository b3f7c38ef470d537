/*
 * Plays up to three child effects in turn by activating one and deactivating the others. The
 * `onStop` of the start part leads to the middle one; `Stop` leads to the end part, whose own
 * `onStop` finishes the whole.
 */
#include "battle/effects/sequence_effect.h"

#include "engine/core/game_object.h"

namespace crystalhold {

void SequenceEffect::Stop() {
    if (!std::exchange(_isPlaying, false)) return;
    ShowOnly(endEffect);
    // With no end part, no event would ever finish the effect, so it finishes here, and
    // `onFinishEnd` is raised before `onStop`.
    if (endEffect == nullptr) FinishEnd();
    EffectBase::Stop();
}

void SequenceEffect::Awake() {
    if (startEffect != nullptr) startEffect->onStop.Bind([this] { ShowOnly(doingEffect); });
    if (endEffect != nullptr) endEffect->onStop.Bind([this] { FinishEnd(); });
}

void SequenceEffect::OnEnable() {
    _isPlaying = true;
    ShowOnly(startEffect != nullptr ? startEffect : doingEffect);
}

void SequenceEffect::ShowOnly(const EffectBase* shown) {
    for (const EffectBase* part : {startEffect, doingEffect, endEffect}) {
        if (part != nullptr && part != shown) part->object().SetActive(false);
    }
    if (shown != nullptr) shown->object().SetActive(true);
}

void SequenceEffect::FinishEnd() {
    // Listeners of `onFinishEnd` find the effect already released.
    if (releaseOnFinishEnd) Release();
    onFinishEnd.Raise();
}

}  // namespace crystalhold
