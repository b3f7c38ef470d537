/*
 * Assembles the interface pieces from child widgets, themed sprites and text styles. Larger pieces
 * are built from smaller ones: a slider from a bar and an icon, a text button from a push button
 * and a caption. Children get fixed names, and `FillOf` and `Face` find theirs again by name, so a
 * name must change in both places. The idle motions wrap one animation track each in a looping
 * animation.
 */
#include "foundation/look/widgets.h"

#include <array>

#include "engine/ui/controls/slider.h"
#include "foundation/localisation/localize_text.h"
#include "foundation/screen/safe_area.h"
#include "foundation/screen/screen_cover.h"

namespace crystalhold {
namespace {

// The sprites' names, in the order of the enumerations.
constexpr std::array panelNames{"Dark",       "Light", "Paper", "Card", "Popup", "Inset",
                                "PaperInset", "White", "Toast", "Pill", "Tag",   "Selection"};
constexpr std::array buttonNames{"Gold", "Green", "Blue", "Red", "Purple", "Dark", "Disabled"};
constexpr std::array barNames{"Gem", "Green", "Gold", "Red", "Blue", "White"};
constexpr std::array ribbonNames{"Red", "Blue", "Gold", "Purple"};

// The enumerator's value is the index, so ButtonColor::Red, which is 3, gives "Button/Red" in the
// folder "Button". A new enumerator needs its name at the same position in the array.
const Sprite* Pick(const std::string& folder, std::span<const char* const> names, auto choice) {
    return UiSprite(folder + "/" + names[static_cast<std::size_t>(choice)]);
}

// The "Face" child is shrunk by the rim, so content placed in it stays off the sprite's border.
// `Face` relies on that name.
Widget SlicedButton(Widget parent, std::string name, const Sprite* sprite, const Insets& rim) {
    const Widget button = parent.Child(std::move(name)).Sliced(sprite);
    button.Child("Face").Inset(rim);
    return button;
}

Widget Looping(Widget widget, AnimationTrack track) {
    return widget.Animate("Idle", {.tracks = {std::move(track)}, .loops = true});
}

}  // namespace

Widget SafeRegion(Widget parent) {
    const Widget region = parent.Child("SafeArea");
    region.Add<SafeArea>();
    return region;
}

Widget SafeColumn(Widget parent) {
    return SafeRegion(parent).Child("Column").Width(Canvas::referenceSize.x);
}

Widget Backdrop(Widget parent, std::string_view sprite) {
    const Widget backdrop = parent.Child("Backdrop").Size(0, 0).Stretched(UiSprite(sprite));
    backdrop.Add<ScreenCover>(Canvas::referenceSize);
    return backdrop;
}

Widget Label(Widget parent, std::string name, const TextStyle& style) {
    return parent.Child(std::move(name)).Write("", style);
}

Widget Caption(Widget parent, std::string key, const TextStyle& style) {
    return Localize(Label(parent, "Caption", style), std::move(key));
}

// The component goes on the object that holds the text, which may be a child: for a ribbon it is
// "Title", not the ribbon itself. The widget that came in is returned, so that a call can be
// chained.
Widget Localize(Widget widget, std::string key) {
    widget.As<Text>().object().Add<LocalizeText>(std::move(key));
    return widget;
}

Widget Icon(Widget parent, std::string_view sprite, float size) {
    return parent.Child("Icon").Size(size, size).Picture(UiSprite(sprite));
}

// The gap and the icon grow with the font: at size 40 the gap is 6 and the icon 54 square. The
// text fits its width to what is written, which keeps the pair together as the amount changes.
Widget Amount(Widget parent, std::string name, const Sprite* icon, float fontSize) {
    const Widget row = parent.Child(std::move(name)).Row({.spacing = fontSize * 0.15f});
    row.Child("Icon").Size(fontSize * 1.35f, fontSize * 1.35f).Picture(icon);
    Label(row, "Value", Outlined(fontSize)).FitWidth();
    return row;
}

// The icon is 10 larger than the pill is high, and the text's left inset follows the same height.
// A pill 60 high has an icon of 70 and a text that starts 64 from the left.
Widget Counter(Widget parent, std::string name, const Sprite* icon, Vec2 size) {
    const Widget pill = Panel(parent, std::move(name), PanelStyle::Pill).Size(size.x, size.y);
    pill.Child("Icon").At(anchor::left, {-8, 0}, Vec2(size.y + 10)).Picture(icon);
    Label(pill, "Value", Outlined(40)).Inset({size.y + 4, 10, 26, 10});
    return pill;
}

Widget Panel(Widget parent, std::string name, PanelStyle style) {
    return parent.Child(std::move(name)).Sliced(Pick("Panel", panelNames, style));
}

Widget Ribbon(Widget parent, std::string name, RibbonColor color) {
    const Widget ribbon = parent.Child(std::move(name)).Height(128).Sliced(Pick("Ribbon", ribbonNames, color));
    // The insets of 37 and 19 leave 72 of the 128 for the title, and sit it off the middle of the
    // sprite.
    Label(ribbon, "Title", Outlined(54)).Inset({76, 37, 76, 19});
    return ribbon;
}

Widget Bar(Widget parent, std::string name, BarColor color) {
    const Widget track = parent.Child(std::move(name)).Sliced(UiSprite("Bar/Track"));
    track.Child("Fill").Inset(5, 5).Sliced(Pick("Bar", barNames, color)).Filled();
    return track;
}

// `bar` must come from `Bar`: the child "Fill" is used without a check that it was found.
Image* FillOf(Widget bar) {
    return bar.object().Find("Fill")->Get<Image>();
}

// The knob's centre travels along the track, so the track is inset by half a knob to keep the knob
// inside at both ends. The bar is inset by 10 less and reaches past the track on each side: in an
// area 400 wide the track is 320 and the bar 340.
Widget SliderBar(Widget parent, std::string name) {
    constexpr float knobSize = 80;
    const Widget area = parent.Child(std::move(name)).Height(90);
    Image* fill = FillOf(Bar(area, "Bar", BarColor::Gem).Height(44).Inset(knobSize / 2 - 10, 0));
    const Widget track = area.Child("Track").Inset(knobSize / 2, 0);

    auto& slider = area.Add<Slider>();
    slider.fill = fill;
    slider.track = track;
    // The knob is a child of the track, so its position is relative to the range that it slides
    // over.
    slider.knob = Icon(track, "Bar/Knob", knobSize);
    return area;
}

Widget PushButton(Widget parent, std::string name, ButtonColor color) {
    return SlicedButton(parent, std::move(name), Pick("Button", buttonNames, color), {26, 26, 26, 12});
}

Widget SmallButton(Widget parent, std::string name, ButtonColor color) {
    return SlicedButton(parent, std::move(name), Pick("SmallButton", buttonNames, color), {16, 16, 16, 8});
}

// Works for push, small and text buttons. A round button has no "Face" child, and must not be
// passed here.
Widget Face(Widget button) {
    return *button.object().Find("Face");
}

Widget TextButton(Widget parent, std::string name, ButtonColor color, std::string key, float fontSize) {
    const Widget button = PushButton(parent, std::move(name), color);
    Caption(Face(button), std::move(key), Outlined(fontSize));
    return button;
}

Widget RoundButton(Widget parent, std::string name, ButtonColor color, std::string_view icon, float size) {
    const Widget button =
        parent.Child(std::move(name)).Size(size, size).Picture(Pick("RoundButton", buttonNames, color));
    // The icon takes 0.6 of the button each way, about 67 at the default size of 112. Its vertical
    // range is shifted by 0.035 from the middle.
    button.Child("Icon").Between({0.2f, 0.235f}, {0.8f, 0.835f}).Picture(UiSprite(icon));
    return button;
}

// The first and last keys are equal, so the loop has no jump. With a height of 10 and 2 seconds,
// the widget is at 10 after 1 second and back at 0 after 2.
Widget Bobbing(Widget widget, float height, float seconds) {
    return Looping(widget, AnimationTrack::ShiftY(widget.object(), {{0, 0}, {seconds / 2, height}, {seconds, 0}}));
}

// `scale` is the peak, reached halfway, and 1 is the resting size at both ends of the loop.
Widget Pulsing(Widget widget, float scale, float seconds) {
    return Looping(widget, AnimationTrack::Scale(widget.object(), {{0, 1}, {seconds / 2, scale}, {seconds, 1}}));
}

Widget Spinning(Widget widget, float secondsPerTurn) {
    AnimationTrack turn = AnimationTrack::Rotation(widget.object(), {{0, 0}, {secondsPerTurn, -360}});
    // Easing would slow the turn at the seam of every loop; without it the speed is constant, and
    // -360 ends where 0 begins.
    turn.eased = false;
    return Looping(widget, std::move(turn));
}

}  // namespace crystalhold
