/*
 * Keeps one clamped value, and on a change updates the fill and knob before raising the event, so
 * that listeners find them in step.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/graphics/image.h"

namespace crystalhold {

void Slider::SetValue(float value) {
    const float clamped = Clamp01(value);
    // Dragging on beyond an end clamps to the same value and raises nothing.
    if (clamped == _value) return;
    _value = clamped;
    ShowValue();
    onValueChanged.Raise(_value);
}

void Slider::Follow(const Pointer& pointer) {
    const RectTransform& path = track != nullptr ? *track : rectTransform();
    // On a path 200 wide, a local x of 50 gives 0.75; 0 is the middle.
    SetValue(path.ScreenToLocal(pointer.position).x / path.size().x + 0.5f);
}

void Slider::ShowValue() {
    if (fill != nullptr) fill->fillAmount = _value;
    if (knob != nullptr) knob->anchorMin.x = knob->anchorMax.x = _value;
}

}  // namespace crystalhold
