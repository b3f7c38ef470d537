#pragma once

#include "engine/ui/widget.h"

namespace crystalhold {

class PanelUI;
struct TabSlot;

PanelUI& BuildStoreTab(const TabSlot& tab);
void BuildSummonReveal(Widget screen);
void BuildEnergyPopup(Widget screen);

/// The draws of the large summon, and so the places of the reveal.
inline constexpr int largeSummon = 10;

}  // namespace crystalhold
