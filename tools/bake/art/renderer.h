#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "bake/art/frame.h"
#include "bake/art/image.h"

namespace crystalhold::bake {

struct Picture {
    Image image;
    /// The texels that trimming took from the left and the top of the frame's box.
    int trimmedLeft = 0;
    int trimmedTop = 0;
};

Picture RenderFrame(const Frame& frame, const std::string& styleSheet);

/// Stands for everything that decides the frame's picture.
std::size_t Fingerprint(const Frame& frame, const std::string& styleSheet);

/// One picture for each frame, rendered on all cores unless the cache already holds it. No two frames may be alike.
std::vector<Picture> RenderFrames(std::span<const Frame> frames, const std::string& styleSheet,
                                  const std::filesystem::path& cache);

}  // namespace crystalhold::bake
