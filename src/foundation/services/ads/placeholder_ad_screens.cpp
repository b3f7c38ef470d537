/*
 * Builds the two screens of the placeholder ads in code: the ad itself and a report window. Both
 * get a canvas above the debug layer. The functions only lay out widgets and attach handlers;
 * running the countdown is left to the caller, through the returned pointers.
 */
#include "foundation/services/ads/placeholder_ad_screens.h"

#include "foundation/look/popup.h"

namespace crystalhold {
namespace {

/// An ad network draws over the whole game.
constexpr int adLayer = layer::debug + 10;

}  // namespace

PlaceholderAdScreen BuildPlaceholderAd(GameObject& root, std::function<void()> onClose, std::function<void()> onClick) {
    const Theme& theme = Theme::current();
    const Widget screen = Widget::ScreenCanvas(root, "Ad", adLayer);
    // Lies behind the ad's own widgets and catches the taps that miss them, so that none reach the
    // game below.
    screen.Child("Shade").Solid(theme.panelDark).BlockPointer();
    const Widget column = SafeColumn(screen);

    Spinning(Icon(column, "Fx/Rays", 900).Move(0, 220).Tint(theme.gem.WithAlpha(0.25f)), 12);
    Icon(column, "Icon/Video", 260).Named("AdPicture").Move(0, 220).OnClick(std::move(onClick));
    Caption(column, "ad_placeholder_title", Outlined(76)).Size(900, 110).Move(0, -60);
    Caption(column, "ad_placeholder_hint", Outlined(42).Colored(theme.soft)).Size(860, 130).Move(0, -190);
    RoundButton(column, "AdClose", ButtonColor::Red, "Icon/Close")
        .At(anchor::topRight, {-40, -40}, {112, 112})
        .OnClick(std::move(onClose));

    // Both pointers belong to objects under `root`, so the caller must stop using them once it
    // destroys `root`.
    return {.progress = FillOf(Bar(column, "Progress", BarColor::Gold).Size(720, 56).Move(0, -340)),
            .countdown = Label(column, "Countdown", Outlined(64)).Size(200, 90).Move(0, -430)};
}

void BuildAdDebugger(GameObject& root, std::string report) {
    const Widget screen = Widget::ScreenCanvas(root, "AdDebuggerScreen", adLayer);
    const PopupFrame popup = BuildPopup(screen, {.name = "AdDebugger", .size = {940, 760}, .sortOrder = adLayer});
    popup.title.As<Text>().SetText("Ad mediation");
    popup.body.Child("Report").Inset(20, 10).Write(std::move(report), Outlined(42).Aligned(anchor::topLeft));
    // Destroys the whole object, not just the popup, so its screen canvas goes too. The handler
    // keeps a reference to `root`, which must therefore outlive the popup.
    popup.OnClose([&root] { root.Destroy(); });
    // Shown last, once the title, the report and the close handler are in place.
    popup.root.As<Canvas>().SetEnabled(true);
}

}  // namespace crystalhold
