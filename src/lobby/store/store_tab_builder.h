#pragma once

namespace crystalhold {

class PanelUI;
struct TabSlot;

/// The tab opens the summon reveal, which the scene must have too.
PanelUI& BuildStoreTab(const TabSlot& tab);

}  // namespace crystalhold
