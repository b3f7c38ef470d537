/*
 * Shows or hides a panel through its canvas group, and calls the panel's hooks only when the state
 * differs from the last one.
 */
#include "lobby/frame/navigation_panel_ui.h"

#include "engine/ui/canvas.h"
#include "lobby/frame/panel_ui.h"

namespace crystalhold {

void NavigationPanelUI::Init(bool isActivate) {
    cg->alpha = isActivate ? 1 : 0;
    cg->blocksRaycasts = isActivate;
    if (std::exchange(_activated, isActivate) == isActivate || panel == nullptr) return;

    if (isActivate) {
        panel->OnActivate();
    } else {
        panel->OnDeactivate();
    }
}

}  // namespace crystalhold
