#pragma once

#include "lobby/frame/frame_builder.h"
#include "lobby/frame/panel_ui.h"

namespace crystalhold {

/// The tab opens the item popup and the merge popup, which the scene must have too.
PanelUI& BuildDeckTab(const TabSlot& tab);

}  // namespace crystalhold
