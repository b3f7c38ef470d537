#pragma once

#include "engine/ui/widget.h"

namespace crystalhold {

/// The draws of the large summon, and so the places of the reveal.
inline constexpr int largeSummon = 10;

void BuildSummonReveal(Widget screen);

}  // namespace crystalhold
