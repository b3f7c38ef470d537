#pragma once

#include "engine/core/component.h"

namespace crystalhold {

/// The base of the lobby's popups, each of which has a canvas on its own object. A hidden popup keeps running.
class PopupUI : public Component {
protected:
    /// Both shield the spot under the finger, where something else lies now. Hiding clicks.
    void Show();
    void Hide();
};

}  // namespace crystalhold
