/*
 * Declares the builder that adds the options popup to a screen.
 */
#pragma once

#include "engine/ui/widget.h"

namespace crystalhold {

void BuildOptionsPopup(Widget screen);

}  // namespace crystalhold
