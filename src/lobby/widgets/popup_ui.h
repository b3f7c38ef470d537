#pragma once

#include <optional>

#include "engine/core/component.h"
#include "foundation/toasts/message_manager.h"

namespace crystalhold {

/// The base of the lobby's popups, each of which has a canvas on its own object. A hidden popup keeps running.
class PopupUI : public Component {
protected:
    /// Both shield the spot under the finger, where something else lies now. Hiding clicks.
    void Show();
    void Hide();

private:
    /// The toasts would hide its words; those that come of themselves, such as a save's reminder, wait for it to close.
    std::optional<MessageManager::Hold> _toastHold;
};

}  // namespace crystalhold
