/*
 * Turns pointer calls into a pressed state, a tint and a short scaling motion. Down, up and exit
 * all go through SetPressed, which ignores a repeat, so the exit after a tap's up changes nothing.
 * OnDisable drops the motion and puts the scale back at once.
 */
#include "engine/ui/controls/button.h"

#include "engine/core/time.h"
#include "engine/core/wait.h"

namespace crystalhold {
namespace {

constexpr float scalingSeconds = 0.06f;

}  // namespace

void Button::OnPointerDown(const Pointer&) {
    SetPressed(interactable);
}

void Button::OnPointerUp(const Pointer&) {
    SetPressed(false);
}

void Button::OnPointerClick(const Pointer&) {
    if (interactable) onClick.Raise();
}

void Button::OnPointerExit(const Pointer&) {
    SetPressed(false);
}

Color Button::tint() const {
    if (!interactable) return disabledTint;
    return _pressed ? pressedTint : colors::white;
}

void Button::OnDisable() {
    if (_pressed || _scaling.isRunning()) transform().SetLocalScale(_restScale);
    _scaling.Reset();
    _pressed = false;
}

void Button::SetPressed(bool pressed) {
    if (pressed == _pressed) return;
    // During a motion the scale is somewhere in between, and taking that as the rest would shrink
    // the button further with each quick tap.
    if (pressed && !_scaling.isRunning()) _restScale = transform().localScale();
    _pressed = pressed;
    if (pressedScale != 1) _scaling = ScaleTo(pressed ? _restScale * pressedScale : _restScale);
}

Task<> Button::ScaleTo(Vec2 target) {
    // Starting from the present scale lets a release halfway through turn back without a jump.
    const Vec2 start = transform().localScale();
    for (float elapsed = 0; elapsed < scalingSeconds; elapsed += Time::unscaledDeltaTime()) {
        transform().SetLocalScale(Lerp(start, target, elapsed / scalingSeconds));
        co_await NextFrame();
    }
    // The loop ends once the time is up, without having set the target itself.
    transform().SetLocalScale(target);
}

}  // namespace crystalhold
