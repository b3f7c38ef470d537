#include "battle/screen/battle_hints.h"
#include "battle/screen/builders/panel_builders.h"
#include "foundation/look/widgets.h"

namespace crystalhold {
namespace {

BattleHints::Sign SignOn(Widget panel) {
    return {.panel = panel.Hidden(), .text = Label(panel, "Text", Outlined(40)).Inset(36, 14)};
}

}  // namespace

void BuildHints(Widget screen) {
    const Widget column = SafeColumn(screen);
    auto& hints = column.Add<BattleHints>();

    // Where the inventory bar is at other times.
    hints.placementSign = SignOn(Panel(column, "Placement", PanelStyle::Toast).At(anchor::bottom, {0, 24}, {860, 140}));

    // Over the part of the first stage's floor that starts empty.
    hints.lessonSign = SignOn(Panel(column, "Lesson", PanelStyle::Toast).Size(740, 100).Move(0, 400).Group(0.9f));
}

}  // namespace crystalhold
