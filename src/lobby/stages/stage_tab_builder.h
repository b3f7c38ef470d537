/*
 * Declares the builder that takes a tab slot and returns the panel.
 */
#pragma once

#include "lobby/frame/frame_builder.h"
#include "lobby/frame/panel_ui.h"

namespace crystalhold {

PanelUI& BuildStageTab(const TabSlot& tab);

}  // namespace crystalhold
