/*
 * Small builders shared by the panels of the battle screen. Each adds children or components to
 * the widget it is given and hands back a Widget, so that the caller can go on placing it.
 * DigitNumber puts its component on the row from DigitPair, and the rest stand alone.
 */
#include "battle/screen/builders/screen_parts.h"

#include "battle/screen/set_number_image.h"
#include "foundation/look/popup.h"

namespace crystalhold {

Widget DigitPair(Widget parent, float height) {
    // The pictures have a margin round their outline.
    const Widget pair = parent.Child("Digits").Row({.spacing = height * -0.17f}).FitWidth();
    for (const char* place : {"Tens", "Units"}) pair.Child(place).Size(height * 0.75f, height).Picture();
    return pair;
}

Widget DigitNumber(Widget parent, float height) {
    const Widget pair = DigitPair(parent, height);
    auto& number = pair.Add<SetNumberImage>();
    number.numberImage = UiFrames("Digit");
    // These names must stay those that DigitPair gives its pictures, as the lookup goes by name.
    number.number1 = Widget(*pair.object().Find("Tens"));
    number.number2 = Widget(*pair.object().Find("Units"));
    return pair;
}

Widget ShadedPanel(Widget screen, std::string name, int sortOrder) {
    const Widget panel = Overlay(screen, std::move(name), sortOrder).Hidden();
    panel.As<Canvas>().SetEnabled(true);
    return panel;
}

Widget SpringingUp(Widget widget, int turn) {
    // Turn 0 peaks at 0.1 and settles at 0.18, while turn 2 peaks at 0.2 and settles at 0.28. The
    // settling part stays the same length.
    const float peak = 0.1f + 0.05f * static_cast<float>(turn);
    widget.Animate("Enter", {{AnimationTrack::Scale(widget.object(), {{0, 0.7f}, {peak, 1.04f}, {peak + 0.08f, 1}})}});
    widget.As<Animator>().initialState = "Enter";
    return widget;
}

Widget Rays(Widget parent, float size) {
    constexpr Color light{1, 0.96f, 0.8f, 0.4f};
    return Spinning(Icon(parent, "Fx/Rays", size).Tint(light), 24);
}

Widget IconButton(Widget button, std::string_view icon, std::string key) {
    const Widget face = Face(button).Row({.spacing = 16});
    Icon(face, icon, 84);
    Caption(face, std::move(key), Outlined(50)).FitWidth();
    return button;
}

}  // namespace crystalhold
