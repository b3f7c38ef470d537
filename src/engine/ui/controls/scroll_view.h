#pragma once

#include "engine/ui/controls/control.h"

namespace crystalhold {

/// Slides its content along one axis, by drag or wheel. A fling coasts on, and content pulled past an end springs back.
/// It runs on real time.
class ScrollView final : public Control {
public:
    /// A child that is anchored, with its pivot, at the view's top or left edge.
    RectTransform* content = nullptr;
    Axis axis = Vertical;

    /// Canvas units scrolled from the top or left end, from 0 to `range`.
    float offset() const { return _offset; }
    float range() const;

    /// Jumps to the top or left end, and stops any motion.
    void Rewind();

private:
    void LateUpdate() override;
    void OnDisable() override { _dragging = false; }
    bool acceptsDrag() const override { return true; }
    void OnPotentialDrag(const Pointer&) override { _velocity = 0; }
    void OnBeginDrag(const Pointer&) override { _dragging = true; }
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { _dragging = false; }
    bool OnWheel(float notches) override;

    /// The offset that moving the content by `movement` adds.
    float Forwards(Vec2 movement) const { return axis == Vertical ? movement.y : -movement.x; }
    float overshoot() const;
    void MoveTo(float offset);

    float _offset = 0;
    float _velocity = 0;  ///< Canvas units a second.
    bool _dragging = false;
};

}  // namespace crystalhold
