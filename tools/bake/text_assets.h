#pragma once

#include "bake/job.h"

namespace crystalhold::bake {

/// Copies the settings and tables once they parse, and merges the texts into one key table for each art version.
void BakeTextAssets(const Job& job);

}  // namespace crystalhold::bake
