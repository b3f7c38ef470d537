#pragma once

#include "engine/core/component.h"

namespace crystalhold {

/// The stick that steers the hero. It appears wherever the finger drags.
class ControllerUI final : public Component {
public:
    void ActivateUI() { _activated = true; }
    void DeactivateUI() { _activated = false; }

    bool showPad() const { return _showPad; }

    /// No longer than 1. It only counts while the stick shows.
    Vec2 currentSpeed() const { return _currentSpeed; }

private:
    bool _activated = true;
    bool _showPad = false;
    Vec2 _currentSpeed;
};

}  // namespace crystalhold
