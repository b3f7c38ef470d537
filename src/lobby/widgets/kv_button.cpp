/*
 * Scales a button while it is pressed and can repeat its click while it is held. A press starts
 * ScaleTo and perhaps Repeat; EndPress stops both and eases to the size it is given. The down flag
 * guards the two ends, so a second press or a second end does nothing.
 */
#include "lobby/widgets/kv_button.h"

#include "engine/audio/audio_source.h"
#include "engine/core/wait.h"
#include "engine/platform/input.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace crystalhold {
namespace {

/// The fraction of the way to its goal that the scale covers in a frame, and how near counts as there.
constexpr float easing = 0.45f;
constexpr float nearEnough = 0.01f;

/// In squared pixels from the press.
constexpr float cancelDistance = 100000;

constexpr float firstRepeatSeconds = 0.5f;

/// 0 is one frame.
float PauseAfter(int invocation) {
    // Invocations 0 to 10 wait 0.08 seconds, those up to 100 wait 0.02, and later ones come every
    // frame.
    if (invocation <= 10) return 0.08f;
    return invocation <= 100 ? 0.02f : 0;
}

}  // namespace

void KVButton::SetText(std::string text) const {
    if (!texts.empty()) texts.front()->SetText(std::move(text));
}

void KVButton::SetTextColor(Color color) const {
    if (!texts.empty()) texts.front()->color = color;
}

void KVButton::SetBackgroundAlpha(float alpha) const {
    if (!texts.empty()) texts.front()->color.a = alpha;
    if (!images.empty()) images.front()->color.a = alpha;
}

void KVButton::OnPointerDown(const Pointer& pointer) {
    if (_isDown) return;
    _downPosition = pointer.position;
    _isDown = true;
    if (clickAudio != nullptr) clickAudio->Play();
    // A scaling still under way would pull against the new one.
    StopAllRoutines();
    StartRoutine(ScaleTo(downSize));
    if (isRepeatInvokeOnDown) StartRoutine(Repeat());
}

void KVButton::OnDisable() {
    StopAllRoutines();
    // The stopped routine can no longer finish its scaling, so the size is put back by hand.
    transform().SetLocalScale(1);
    _isDown = false;
}

void KVButton::EndPress(float size) {
    if (!std::exchange(_isDown, false)) return;
    StopAllRoutines();
    StartRoutine(ScaleTo(size));
}

Task<> KVButton::ScaleTo(float size) {
    // From 1 to 0.9 the gap shrinks as 0.1, 0.055, 0.030, 0.017, 0.009; after four steps the exact
    // size is set.
    while (std::abs(transform().localScale().x - size) > nearEnough) {
        transform().SetLocalScale(Lerp(transform().localScale().x, size, easing));
        co_await NextFrame();
    }
    transform().SetLocalScale(size);

    // A goal above 1 is an overshoot, which settles back to normal size.
    if (size > 1 + nearEnough) {
        co_await NextFrame();
        co_await ScaleTo(1);
    } else if (_isDown) {
        // The press is dropped once the pointer is about 316 pixels away, the root of
        // cancelDistance.
        co_await WaitUntil([this] { return SquaredLength(Input::position() - _downPosition) > cancelDistance; });
        // EndPress stops all routines, this one included, so it has to be the last step.
        EndPress(1);
    }
}

Task<> KVButton::Repeat() {
    co_await Delay(firstRepeatSeconds);
    // The count stays at its maximum, as wrapping to a negative number would bring back the slow
    // pace.
    for (int invocation = 0;; invocation = SaturatingAdd(invocation, 1)) {
        onClick.Raise();
        co_await Delay(PauseAfter(invocation));
    }
}

}  // namespace crystalhold
