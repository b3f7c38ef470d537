#pragma once

#include <vector>

#include "bake/sound/recipes.h"

namespace crystalhold::bake {

/// One channel that begins and ends in silence.
std::vector<Signal> Perform(const Effect& effect, const Voice& voice);

/// Left and right of a loop whose end leads straight into its beginning.
std::vector<Signal> Perform(const Score& score, const Voice& voice);

}  // namespace crystalhold::bake
