#pragma once

#include <array>
#include <string_view>

#include "engine/ui/widget.h"

namespace crystalhold {

/// The colours that go with an art version's sprites.
struct Theme {
    Color ink;   ///< Outlines, text on paper, and the shade behind popups.
    Color soft;  ///< Lesser text on dark panels.
    Color gold;  ///< Amounts and headings.
    Color gem;   ///< The accent.
    Color green;
    Color red;
    Color panel;
    Color panelLight;
    Color panelDark;
    Color paper;
    std::array<Color, 5> grades;

    static const Theme& current();
};

/// The sort orders of the screen canvases.
namespace layer {
inline constexpr int screen = 0;
inline constexpr int popup = 100;  ///< A popup that opens over another adds to this.
inline constexpr int flyIns = 200;
inline constexpr int toasts = 300;
inline constexpr int debug = 400;
}  // namespace layer

/// From the current art version's interface sprites, as in "Icon/Gear". A missing one is logged and gives null.
const Sprite* UiSprite(std::string_view path);
const SpriteFrames& UiFrames(std::string_view path);

/// White with a dark outline, for dark panels, buttons and scenery.
TextStyle Outlined(float size);

/// Dark and plain, for paper.
TextStyle Inked(float size);

}  // namespace crystalhold
