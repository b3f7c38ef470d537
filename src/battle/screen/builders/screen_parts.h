#pragma once

#include <string>
#include <string_view>

#include "engine/ui/widget.h"

namespace crystalhold {

/// The sort orders within the battle screen. The top bar stays in reach during a level-up choice.
namespace layer {
inline constexpr int levelUp = 10;
inline constexpr int topBar = 20;
inline constexpr int result = 30;
}  // namespace layer

/// A row of two digit pictures, the tens and the units, as wide as those that show.
Widget DigitPair(Widget parent, float height);

/// A digit pair that converts to its SetNumberImage.
Widget DigitNumber(Widget parent, float height);

/// An overlay that shows while its object is active, which at first it is not.
Widget ShadedPanel(Widget screen, std::string name, int sortOrder);

/// Makes a widget spring up whenever it becomes active. A later `turn` takes longer, so that a list ripples.
Widget SpringingUp(Widget widget, int turn = 0);

/// Slowly turning beams of light, for the back of a banner.
Widget Rays(Widget parent, float size);

/// A push button with an icon before its localised text.
Widget IconButton(Widget button, std::string_view icon, std::string key);

}  // namespace crystalhold
