#pragma once

#include <filesystem>
#include <string>

#include "bake/job.h"

namespace crystalhold::bake {

struct SheetRequest {
    std::string prefix;
    int version = 3;
    /// Pixels per art unit.
    double zoom = 1;
    /// Leaves out all but the first frame of each clip.
    bool stills = false;
    std::filesystem::path file;
};

/// Draws the sprites under a path, labelled, on the art version's ground colour, straight from the sources.
void DrawContactSheet(const Job& job, const SheetRequest& request);

}  // namespace crystalhold::bake
