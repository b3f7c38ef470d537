/*
 * Steps an image through its sprites: enabling it resets the clock and shows a frame, and Update
 * redraws when the clock reports an advance.
 */
#include "battle/screen/image_sequence.h"

#include "engine/core/time.h"
#include "engine/ui/graphics/image.h"

namespace crystalhold {

void ImageSequence::Awake() {
    if (img == nullptr) img = object().Get<Image>();
}

void ImageSequence::OnEnable() {
    _clock = {};
    _activated = true;
    img->SetEnabled(true);
    ShowFrame();
}

void ImageSequence::Update() {
    if (!_activated) return;
    _clock.elapsedTime += Time::deltaTime();
    if (_clock.Advance(framePerSec)) ShowFrame();
}

void ImageSequence::ShowFrame() {
    const int count = static_cast<int>(sprites.size());
    // With 4 sprites a one-shot ends at index 4, where a repeating one wraps to 0. A one-shot
    // without sprites ends at once.
    if (!repeat && _clock.index >= count) {
        _activated = false;
        img->SetEnabled(false);
        endCallback.Raise();
    }
    if (count == 0) return;
    _clock.index %= count;
    img->sprite = sprites[_clock.index];
}

}  // namespace crystalhold
