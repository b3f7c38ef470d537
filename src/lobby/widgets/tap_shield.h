#pragma once

#include "engine/core/component.h"

namespace crystalhold {

/// Lies under the finger for a moment after a popup has come or gone, so that the second half of a double tap does not
/// buy, or give up, whatever has appeared there.
class TapShield : public Component {
public:
    GameObject* shieldObj = nullptr;  ///< Blocks the pointer, in front of the popups.

    /// Does nothing in a scene without a shield.
    static void CoverPointer();

private:
    void Awake() override;
    Task<> Cover();

    Task<> _cover;
};

}  // namespace crystalhold
