#pragma once

#include <functional>
#include <string>

#include "foundation/look/widgets.h"

namespace crystalhold {

/// A child of a screen canvas that shades and blocks the whole screen. Its Canvas starts disabled.
Widget Overlay(Widget screen, std::string name, int sortOrder = layer::popup);

struct PopupDef {
    std::string name;      ///< The close button is this plus "Close".
    Vec2 size;             ///< Of the window: at most 1000 by 1750.
    std::string titleKey;  ///< Empty leaves the title to the popup's component.
    RibbonColor ribbon = RibbonColor::Blue;
    int sortOrder = layer::popup;
};

/// A window on an overlay, with a title and a close button, that springs up whenever its canvas is enabled.
struct PopupFrame {
    Widget root;  ///< Has the Canvas; the popup's component goes here.
    Widget window;
    Widget body;   ///< The room inside the rim and under the title.
    Widget title;  ///< Converts to the ribbon's image and its text.
    Widget closeButton;

    /// What the close button and a tap beside the window do.
    void OnClose(const std::function<void()>& handler) const;
};

PopupFrame BuildPopup(Widget screen, const PopupDef& def);

}  // namespace crystalhold
