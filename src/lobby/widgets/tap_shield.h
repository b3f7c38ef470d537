#pragma once

#include "engine/ui/widget.h"

namespace crystalhold {

/// Lies for a moment where a popup's button was, so that the second half of a double tap buys nothing behind it.
class TapShield : public Component {
public:
    /// `screen` must already hold everything that is to be shielded.
    static void Guard(Widget screen, Widget button);

private:
    void Cover(const RectTransform& button);
    Task<> Lift();
};

}  // namespace crystalhold
