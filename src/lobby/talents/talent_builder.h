/*
 * Declares the builders of the talent tab and of the popup that its cells open, so a scene needs
 * both.
 */
#pragma once

#include "engine/ui/widget.h"

namespace crystalhold {

class PanelUI;
struct TabSlot;

PanelUI& BuildTalentTab(const TabSlot& tab);
void BuildTalentPopup(Widget screen);

}  // namespace crystalhold
