#pragma once

#include "engine/ui/widget.h"

namespace crystalhold {

class NavigationCanvas;

/// One tab's place in the lobby.
struct TabSlot {
    Widget panel;  ///< Covers the whole screen.
    Widget page;   ///< Between the bars: as wide as the reference layout, and at least 1540 high.
};

/// The backdrop that all tabs share.
void BuildLobbyBackdrop(Widget screen);

/// Adds the place of the next tab, from the left.
TabSlot AddTabSlot(Widget screen, NavigationCanvas& navigation, std::string name);

/// The profile and the currencies.
void BuildTopBar(Widget screen, NavigationCanvas& navigation);
void BuildTabBar(Widget screen, NavigationCanvas& navigation);

void BuildTapShield(GameObject& scene);

}  // namespace crystalhold
