#pragma once

#include "engine/ui/controls/control.h"

namespace crystalhold {

class Image;

/// A value from 0 at the left to 1 at the right, which follows the pointer.
class Slider final : public Control {
public:
    /// The rectangle that the value runs along; without one, the slider's own.
    RectTransform* track = nullptr;

    /// Both optional. The knob is a child of the track, and is anchored at the value.
    Image* fill = nullptr;
    RectTransform* knob = nullptr;

    /// Raised for every change, whoever made it.
    Event<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float value);

private:
    void OnEnable() override { ShowValue(); }
    void OnPointerDown(const Pointer& pointer) override { Follow(pointer); }
    void OnDrag(const Pointer& pointer) override { Follow(pointer); }
    bool acceptsDrag() const override { return true; }
    float dragThreshold() const override { return 0; }

    void Follow(const Pointer& pointer);
    void ShowValue();

    float _value = 0;
};

}  // namespace crystalhold
