/*
 * Declares the builder that puts the energy popup on a screen.
 */
#pragma once

#include "engine/ui/widget.h"

namespace crystalhold {

void BuildEnergyPopup(Widget screen);

}  // namespace crystalhold
