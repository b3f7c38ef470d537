#pragma once

#include "engine/ui/controls/control.h"

namespace crystalhold {

/// A push button. It darkens and sinks while it is pressed, and is dimmed while it is not interactable.
class Button : public Control {
public:
    Event<> onClick;

    /// A button that is not interactable still keeps the pointer from what lies behind it.
    bool interactable = true;

    /// 1 leaves the object's scale alone.
    float pressedScale = 0.94f;
    Color pressedTint{0.86f, 0.86f, 0.86f};
    Color disabledTint{0.55f, 0.55f, 0.6f};

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;
    Color tint() const override;
    void OnDisable() override;

private:
    void SetPressed(bool pressed);
    Task<> ScaleTo(Vec2 target);

    bool _pressed = false;
    Vec2 _restScale{1, 1};
    Task<> _scaling;
};

}  // namespace crystalhold
