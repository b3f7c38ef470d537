#pragma once

#include <string>

#include "bake/art/image.h"

namespace crystalhold::bake {

/// Renders an SVG document so that it fills an image of that size.
Image RenderSvg(const std::string& svg, const std::string& styleSheet, int width, int height);

}  // namespace crystalhold::bake
