#pragma once

#include "bake/job.h"

namespace crystalhold::bake {

/// Synthesises every effect and score in each art version's voice, unless the sound sources are as they were.
void BakeSound(const Job& job);

}  // namespace crystalhold::bake
