/*
 * Keeps one offset and one velocity, and places the content by the offset. A drag sets both while
 * LateUpdate stands aside; afterwards LateUpdate lets the velocity die away and pulls back any
 * overshoot. MoveTo does not clamp, which lets the content stretch past an end, so OnWheel clamps
 * for itself.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>

#include "engine/core/time.h"

namespace crystalhold {
namespace {

constexpr float unitsPerNotch = 170;

/// How much of the finger's movement counts beyond an end.
constexpr float stretchResistance = 0.35f;

// Rates of exponential decay, per second.
constexpr float coastingDrag = 2.6f;
constexpr float brakingBeyondEnd = 35;
constexpr float springBack = 14;
constexpr float velocitySmoothing = 25;

/// Below these, in units a second and units, the content comes to rest.
constexpr float restingSpeed = 12;
constexpr float restingDistance = 0.5f;

// The share that is left after this frame. Shares multiply, so two short frames leave as much as
// one long one.
float Decay(float rate) {
    return std::exp(-rate * Time::unscaledDeltaTime());
}

}  // namespace

float ScrollView::range() const {
    return std::max(0.0f, content->size()[axis] - rectTransform().size()[axis]);
}

void ScrollView::Rewind() {
    _velocity = 0;
    MoveTo(0);
}

void ScrollView::LateUpdate() {
    if (_dragging) return;
    _velocity *= Decay(overshoot() != 0 ? brakingBeyondEnd : coastingDrag);
    if (std::abs(_velocity) < restingSpeed) _velocity = 0;

    const float beyond = overshoot();
    // Close to the end the whole overshoot goes at once, as decay alone would never quite arrive.
    // Otherwise, at 60 frames a second, an overshoot of 20 loses about 4.2.
    const float pull = std::abs(beyond) < restingDistance ? beyond : beyond * (1 - Decay(springBack));
    MoveTo(_offset + _velocity * Time::unscaledDeltaTime() - pull);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const RectTransform& view = rectTransform();
    const float step =
        Forwards(view.ScreenToLocal(pointer.position) - view.ScreenToLocal(pointer.position - pointer.delta));
    MoveTo(_offset + step * (overshoot() != 0 ? stretchResistance : 1));
    if (const float seconds = Time::unscaledDeltaTime(); seconds > 0) {
        // A finger held still gives steps of 0, which wear the velocity down, so a pause before
        // lifting takes away the fling.
        _velocity = Lerp(step / seconds, _velocity, Decay(velocitySmoothing));
    }
}

bool ScrollView::OnWheel(float notches) {
    _velocity = 0;
    MoveTo(std::clamp(_offset - notches * unitsPerNotch, 0.0f, range()));
    return range() > 0;
}

// With a range of 300, an offset of -20 gives -20, 100 gives 0 and 320 gives 20.
float ScrollView::overshoot() const {
    return _offset - std::clamp(_offset, 0.0f, range());
}

void ScrollView::MoveTo(float offset) {
    _offset = offset;
    Vec2 position = content->anchoredPosition();
    position[axis] = axis == Vertical ? offset : -offset;
    content->SetAnchoredPosition(position);
}

}  // namespace crystalhold
