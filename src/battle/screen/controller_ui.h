#pragma once

#include "engine/core/component.h"

namespace crystalhold {

class RectTransform;

/// The stick that steers the hero. It appears wherever the finger drags, and its object covers the screen.
class ControllerUI final : public Component {
public:
    /// Canvas units from the base to the knob at full speed.
    static constexpr float padMaxLength = 100;

    GameObject* padRoot = nullptr;  ///< The base.
    GameObject* pad = nullptr;      ///< The knob, a child of the base.

    void ActivateUI() { _activated = true; }
    void DeactivateUI() { _activated = false; }

    /// Whether the finger is steering.
    bool showPad() const { return _showPad; }

    /// No longer than 1. It only counts while the finger is steering.
    Vec2 currentSpeed() const { return _currentSpeed; }

    /// From pixels to the units of `rect`, which covers the screen.
    static Vec2 ScreenToCanvas(Vec2 pixels, const RectTransform& rect);

private:
    void Awake() override;
    void Update() override;

    void BeginDrag();
    void FollowPointer();
    void EndDrag();

    bool _padStart = false;
    bool _showPad = false;
    Vec2 _startPos;
    Vec2 _currentSpeed;
    bool _activated = true;
    RectTransform* _rtTransform = nullptr;
};

}  // namespace crystalhold
