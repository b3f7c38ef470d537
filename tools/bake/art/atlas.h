#pragma once

#include "bake/job.h"

namespace crystalhold::bake {

/// Writes each art version's pages and its `atlas.json`. A group in which nothing changed keeps its pages.
void BakeAtlases(const Job& job);

}  // namespace crystalhold::bake
