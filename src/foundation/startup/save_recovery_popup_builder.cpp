#include "foundation/startup/save_recovery_popup_builder.h"

#include "foundation/look/popup.h"
#include "foundation/startup/save_recovery_popup.h"

namespace crystalhold {

void BuildSaveRecoveryPopup(GameObject& root) {
    // Over every scene's screens and popups, which it outlives, and under the toasts of a save that fails.
    constexpr int sortOrder = layer::flyIns + 50;

    const Widget screen = Widget::ScreenCanvas(root, "SaveRecoveryScreen", sortOrder);
    auto& view = screen.Add<SaveRecoveryPopup>();
    const PopupFrame popup = BuildPopup(screen, {.name = "SaveRecovery",
                                                 .size = {940, 1040},
                                                 .titleKey = std::string(SaveRecoveryPopup::titleKey),
                                                 .ribbon = RibbonColor::Gold,
                                                 .sortOrder = sortOrder + 1});
    view.popup = popup.root;
    popup.OnClose([&view] { view.Close(); });

    const Widget body = popup.body.Column({.spacing = 28});
    view.message = Label(body, "Message", Outlined(42).Aligned(anchor::topLeft)).FitHeight();
    // The folder takes whatever room the message leaves, with the path halfway down it. A path has no spaces to break
    // at: it wraps between its folders, within a name only when that is too long for a line, and shrinks only when it
    // is too long for the room even so, as a folder of a few hundred characters is.
    const Widget place = Panel(body, "Folder", PanelStyle::Inset);
    view.folder = Label(place, "Path", Outlined(34).Colored(Theme::current().gold).Aligned(anchor::left)).Inset(30, 22);
    view.folder->splitsWords = true;
    view.folder->minScale = 0.6f;
    const Widget buttons = body.Child("Buttons").Height(150).Row({.padding = {170, 0, 170, 0}});
    TextButton(buttons, "SaveRecoveryOk", ButtonColor::Green, std::string(SaveRecoveryPopup::closeKey))
        .OnClick(view, &SaveRecoveryPopup::Close);
}

}  // namespace crystalhold
