/*
 * Builds the popup of the paused battle, with volume rows, a panel of help on the gestures and two
 * buttons. The component on the popup's root serves them all, so it is added before the rows and
 * buttons that refer to it.
 */
#include "battle/screen/builders/panel_builders.h"
#include "battle/screen/ingame_option_ui.h"
#include "foundation/look/popup.h"
#include "foundation/look/volume_rows.h"

namespace crystalhold {
namespace {

void ExplainGestures(Widget body) {
    const Widget help = Panel(body, "Help", PanelStyle::Inset).Height(240).Column({.padding = Insets::All(24)});
    // One caption for each gesture, stacked by the column in this order.
    for (const char* key : {"battle_help_steer", "battle_help_build", "battle_help_move"}) {
        Caption(help, key, Outlined(36).Colored(Theme::current().soft));
    }
}

}  // namespace

IngameOptionUI& BuildBattleOptions(Widget screen) {
    const PopupFrame popup = BuildPopup(screen, {.name = "Options", .size = {920, 940}, .titleKey = "battle_paused"});
    auto& options = popup.root.Add<IngameOptionUI>();
    // The frame's own way of closing and the Resume button end in the same `Close`.
    popup.OnClose([&options] { options.Close(); });

    const Widget body = popup.body.Column({.spacing = 40});
    VolumeRows(body, options);
    ExplainGestures(body);
    const Widget buttons = body.Child("Buttons").Height(144).Row({.spacing = 28});
    TextButton(buttons, "GiveUp", ButtonColor::Red, "battle_give_up")
        .OnClick(options, &IngameOptionUI::OnCickBackToRobby);
    TextButton(buttons, "Resume", ButtonColor::Green, "battle_resume").OnClick(options, &IngameOptionUI::Close);
    return options;
}

}  // namespace crystalhold
