/*
 * Declares the call that builds the merge popup under a screen widget.
 */
#pragma once

#include "engine/ui/widget.h"

namespace crystalhold {

void BuildMergePopup(Widget screen);

}  // namespace crystalhold
