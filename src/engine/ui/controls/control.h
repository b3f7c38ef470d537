#pragma once

#include "engine/math/color.h"
#include "engine/ui/ui_component.h"

namespace crystalhold {

/// The pointer during one press. Positions are pixels from the bottom left.
struct Pointer {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  ///< Since the frame before.
    bool held = false;
    bool dragging = false;  ///< Some control has taken the press as a drag.
};

/// Hears the pointer within its object's rectangle. A press belongs to the frontmost object under it; when it travels
/// far enough it becomes a drag of the nearest control, from there upwards, that accepts drags.
///
/// A tap is down, up, click and exit, in that order: there is no hovering, so lifting the finger also leaves.
class Control : public UiComponent {
public:
    virtual void OnPointerDown(const Pointer&) {}

    /// The press is over: released anywhere, or taken as a drag by a control above.
    virtual void OnPointerUp(const Pointer&) {}

    /// Released over this control without having been a drag.
    virtual void OnPointerClick(const Pointer&) {}

    /// The pointer that was pressed here has moved off, or was lifted.
    virtual void OnPointerExit(const Pointer&) {}

    virtual bool acceptsDrag() const { return false; }

    /// Canvas units that a press may wander before this control takes it as a drag.
    virtual float dragThreshold() const { return 32; }

    /// A press began on this control or below it, and may turn into its drag.
    virtual void OnPotentialDrag(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}

    /// In every frame of the drag, whether or not the pointer moved.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

    /// Answers whether it used the turn; otherwise the controls above are asked.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// Multiplies the colours of the object and all below it.
    virtual Color tint() const { return colors::white; }
};

}  // namespace crystalhold
