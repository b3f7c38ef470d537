/*
 * Declares the one call that adds the item and tower popup to a screen.
 */
#pragma once

#include "engine/ui/widget.h"

namespace crystalhold {

void BuildItemPopup(Widget screen);

}  // namespace crystalhold
