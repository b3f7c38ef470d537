#pragma once

#include "engine/ui/controls/control.h"

namespace crystalhold {

/// Turns the frame's input into calls on controls.
class PointerRouter {
public:
    void Dispatch();

private:
    using Callback = void (Control::*)(const Pointer&);

    void Press();
    void Move();
    void Release();
    bool IsOver(const GameObject& target) const;

    /// Calls every live control of the object, which may be gone by now.
    void Send(const GameObject* target, Callback callback) const;
    void Call(Control* control, Callback callback) const;

    Pointer _pointer;
    Handle<GameObject> _pressed;  ///< Is owed an up.
    Handle<GameObject> _entered;  ///< Is owed an exit.
    Handle<Control> _dragOwner;
};

}  // namespace crystalhold
