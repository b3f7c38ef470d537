#pragma once

#include <string>
#include <string_view>

#include "foundation/look/theme.h"

// The pieces that every screen is made of. Each adds a child to `parent` and answers it, to be placed by the caller.

namespace crystalhold {

enum class PanelStyle { Dark, Light, Paper, Card, Popup, Inset, PaperInset, White, Toast, Pill, Tag, Selection };

/// Gold is a screen's main action, Green buys or improves, Blue is secondary, and Red gives something up.
enum class ButtonColor { Gold, Green, Blue, Red, Purple, Dark, Disabled };
enum class BarColor { Gem, Green, Gold, Red, Blue, White };
enum class RibbonColor { Red, Blue, Gold, Purple };

/// For a parent that covers the screen: the part of it that no cut-out covers, and the middle of that, which is exactly
/// as wide as the reference layout and at least as high.
Widget SafeRegion(Widget parent);
Widget SafeColumn(Widget parent);

/// A picture that covers its parent whatever its shape.
Widget Backdrop(Widget parent, std::string_view sprite);

/// A text that a component will write.
Widget Label(Widget parent, std::string name, const TextStyle& style);

/// The localised text of a key.
Widget Caption(Widget parent, std::string key, const TextStyle& style);

/// Makes the first text in `widget` show the localised text of a key.
Widget Localize(Widget widget, std::string key);

/// An interface sprite, as in "Icon/Gear", centred in a square.
Widget Icon(Widget parent, std::string_view sprite, float size);

/// An icon with a text after it, centred together: a price or an amount. It converts to either.
Widget Amount(Widget parent, std::string name, const Sprite* icon, float fontSize);

/// A number in a sunken pill, with an icon over its left end. It converts to the text.
Widget Counter(Widget parent, std::string name, const Sprite* icon, Vec2 size);

Widget Panel(Widget parent, std::string name, PanelStyle style);

/// A heading, 128 high. It converts to its text and its image.
Widget Ribbon(Widget parent, std::string name, RibbonColor color);

/// A track with an empty fill, best 40 to 56 high.
Widget Bar(Widget parent, std::string name, BarColor color);
Image* FillOf(Widget bar);

/// 90 high. It converts to its Slider.
Widget SliderBar(Widget parent, std::string name);

// Buttons come alive with `OnClick`. What they show goes in their `Face`, which keeps clear of the rim and the lip.

/// Best 110 to 190 high, and the small one 64 to 110.
Widget PushButton(Widget parent, std::string name, ButtonColor color);
Widget SmallButton(Widget parent, std::string name, ButtonColor color);
Widget Face(Widget button);

/// A push button with the localised text of a key.
Widget TextButton(Widget parent, std::string name, ButtonColor color, std::string key, float fontSize = 52);
Widget RoundButton(Widget parent, std::string name, ButtonColor color, std::string_view icon, float size = 112);

// Endless idle motions, for a widget that has been placed.
Widget Bobbing(Widget widget, float height, float seconds);
Widget Pulsing(Widget widget, float scale, float seconds);
Widget Spinning(Widget widget, float secondsPerTurn);

}  // namespace crystalhold
