#pragma once

#include "engine/ui/controls/control.h"

namespace crystalhold {

/// Turns the frame's input into calls on controls.
class PointerRouter {
public:
    /// Canvas units that a press may wander and still be a tap.
    static constexpr float dragThreshold = 32;

    void Dispatch();

private:
    void Press();
    void Move();
    void Release();
    void TurnWheel(float notches) const;

    /// Calls every live control of the object, which may be gone by now.
    void Send(const GameObject* target, void (Control::*callback)(const Pointer&)) const;

    Pointer _pointer;
    Handle<GameObject> _pressed;  ///< Is owed an up.
    Handle<GameObject> _entered;  ///< Is owed an exit.
    Handle<Control> _dragOwner;
};

}  // namespace crystalhold
