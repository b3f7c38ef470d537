/*
 * Builds a popup as a tinted overlay that holds a window with body, title and close button, and
 * ties its closing to a handler. `Overlay` leaves the canvas disabled, and when the canvas is
 * shown, `onShown` plays the window's opening animation.
 */
#include "foundation/look/popup.h"

#include <algorithm>

#include "engine/ui/controls/pointer_events.h"

namespace crystalhold {

Widget Overlay(Widget screen, std::string name, int sortOrder) {
    const Widget root =
        screen.Child(std::move(name)).Solid(Theme::current().ink * Color{0.6f, 0.6f, 0.6f, 0.76f}).BlockPointer();
    auto& canvas = root.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.SetEnabled(false);
    return root;
}

PopupFrame BuildPopup(Widget screen, const PopupDef& def) {
    const Widget root = Overlay(screen, def.name, def.sortOrder);
    const Widget window =
        Panel(SafeRegion(root), "Window", PanelStyle::Popup).Size(def.size.x, def.size.y).Move(0, -20).BlockPointer();
    const Widget body = window.Child("Body").Inset({52, 64, 52, 96});
    // The ribbon follows the window's width up to a limit: a window 800 wide gets 540, while one
    // 1000 wide would get 740 and is held at 680.
    const Widget title =
        Ribbon(window, "Title", def.ribbon).At(anchor::top, {0, 52}, {std::min(def.size.x - 260, 680.0f), 128});
    if (!def.titleKey.empty()) Localize(title, def.titleKey);
    const Widget close = RoundButton(window, def.name + "Close", ButtonColor::Red, "Icon/Close")
                             .At(anchor::topRight, {24, 36}, {116, 116});

    Animator* animator =
        window.Animate("Open", {{AnimationTrack::Scale(window.object(), {{0, 0.85f}, {0.1f, 1.03f}, {0.18f, 1}})}});
    root.As<Canvas>().onShown.Bind([animator] { animator->Play("Open"); });
    return {root, window, body, title, close};
}

void PopupFrame::OnClose(const std::function<void()>& handler) const {
    // The button answers even during the opening animation; only a click on the overlay is ignored
    // until that has ended.
    closeButton.OnClick(handler);

    // The second half of a double tap that opened the popup must not close it again.
    const Animator* opening = window;
    // The callback keeps its own copy of `handler`, since it runs after this call has returned.
    root.Add<PointerEvents>().onClick.Bind([opening, handler] {
        if (!opening->isPlaying()) handler();
    });
}

}  // namespace crystalhold
