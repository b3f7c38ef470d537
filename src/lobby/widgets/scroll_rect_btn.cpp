#include "lobby/widgets/scroll_rect_btn.h"

#include "engine/core/time.h"
#include "engine/core/wait.h"

namespace crystalhold {
namespace {

constexpr double lockSeconds = 0.3;
constexpr float downScale = 0.94f;

// The scale closes this fraction of the way in each frame, towards a goal beyond the one at which it stops.
constexpr float easing = 0.1f;
constexpr float squashGoal = 0.9f;
constexpr float springGoal = 1.1f;

}  // namespace

void ScrollRectBtn::OnEnable() {
    _isDown = false;
    _lockedUntil = 0;
    _routineBtnAnim.Reset();
    transform().SetLocalScale(1);
}

void ScrollRectBtn::OnPointerDown(const Pointer& pointer) {
    if (!interactable) return;
    Button::OnPointerDown(pointer);
    SetDown(true);
}

void ScrollRectBtn::OnPointerUp(const Pointer& pointer) {
    Button::OnPointerUp(pointer);
    // A dragged list carries the button along under the finger, so no exit would come to end the squash.
    if (pointer.dragging) SetDown(false);
}

void ScrollRectBtn::OnPointerExit(const Pointer& pointer) {
    const bool wasDown = _isDown;
    SetDown(false);
    Button::OnPointerExit(pointer);

    // A finger that is still down is on its way somewhere else, however little it has moved so far.
    const bool tapped = wasDown && !pointer.held && SquaredLength(pointer.position - pointer.pressPosition) < sensitive;
    if (!tapped || !interactable || Time::realTime() < _lockedUntil) return;
    _lockedUntil = Time::realTime() + lockSeconds;
    onClick.Raise();
}

void ScrollRectBtn::SetDown(bool down) {
    if (std::exchange(_isDown, down) != down && isAnim) _routineBtnAnim = down ? Squash() : SpringBack();
}

Task<> ScrollRectBtn::Squash() {
    while (transform().localScale().x >= downScale) {
        transform().SetLocalScale(Lerp(transform().localScale().x, squashGoal, easing));
        co_await NextFrame();
    }
    transform().SetLocalScale(downScale);
}

Task<> ScrollRectBtn::SpringBack() {
    while (transform().localScale().x <= 1) {
        transform().SetLocalScale(Lerp(transform().localScale().x, springGoal, easing));
        co_await NextFrame();
    }
    transform().SetLocalScale(1);
}

}  // namespace crystalhold
