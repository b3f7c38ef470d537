/*
 * Builds the debug popup and the small round button that opens it, on a canvas of its own.
 * ListActions fills the popup's body from DebugOptions::actions(), and each button runs its
 * action's callback. The screen carries KeptAcrossScenes, so it outlives the scene that built it.
 */
#include "app/debug_console.h"

#include <optional>

#include "foundation/look/popup.h"
#include "progression/debug/debug_options.h"

namespace crystalhold {
namespace {

struct KeptAcrossScenes : Component {
    void Awake() override { object().KeepAcrossScenes(); }
};

void ListActions(Widget body) {
    const Widget list = body.Child("DebugActions").Scrolling().Column({.spacing = 10, .padding = {.bottom = 20}});
    std::optional<Widget> buttons;
    std::string_view category;
    for (const DebugAction& action : DebugOptions::actions()) {
        // A heading starts whenever the category differs from the previous action's, so actions
        // must arrive grouped: A, A, B, A gives three headings. The empty optional makes the first
        // action open a grid even when its category is empty.
        if (!buttons || action.category != category) {
            category = action.category;
            const TextStyle heading = Outlined(38).Colored(Theme::current().gold).Aligned(anchor::left);
            list.Child("Category").Height(category.empty() ? 10 : 52).Write(std::string(category), heading);
            buttons =
                list.Child("Buttons").Grid({.cellSize = {430, 96}, .spacing = {14, 10}, .columns = 2}).FitHeight();
        }
        const Widget button = SmallButton(*buttons, std::string(action.name), ButtonColor::Blue).OnClick(action.run);
        Face(button).Child("Label").Write(std::string(action.label.empty() ? action.name : action.label), Outlined(32));
    }
}

}  // namespace

void BuildDebugConsole(GameObject& root) {
    const Widget screen = Widget::ScreenCanvas(root, "DebugScreen", layer::debug);
    screen.Add<KeptAcrossScenes>();
    const Widget opener = RoundButton(SafeRegion(screen), "DebugButton", ButtonColor::Purple, "Icon/Gear");
    const PopupFrame popup =
        BuildPopup(screen, {.name = "DebugConsole", .size = {1000, 1680}, .sortOrder = layer::debug + 1});
    popup.title.As<Text>().SetText("Debug");
    ListActions(popup.body);

    // Opening and closing only toggle this canvas, so the list is built once.
    Canvas* canvas = popup.root;
    opener.At(anchor::left, {4, 320}, {72, 72}).OnClick([canvas] { canvas->SetEnabled(true); });
    popup.OnClose([canvas] { canvas->SetEnabled(false); });
}

}  // namespace crystalhold
