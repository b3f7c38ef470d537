#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace crystalhold::bake {

/// Straight alpha.
struct Texel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

/// In texels from the top left.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Rows of texels from the top, transparent at first.
struct Image {
    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), texels(static_cast<std::size_t>(columns) * rows) {}

    Texel& At(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
    const Texel& At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Texel> texels;
};

/// What is visible with a margin of one texel, so that filtering fades the edge out. One texel for an empty image.
Rect VisibleBounds(const Image& image);

Image Crop(const Image& image, Rect rect);

/// Gives transparent texels the colour of their neighbours, so that filtering draws no dark fringe.
void BleedColour(Image& image);

/// Copies `image` to (x, y) and repeats its edge texels `extrusion` times around it. All of that must fit the page.
void Paste(Image& page, const Image& image, int x, int y, int extrusion);

std::string EncodePng(const Image& image);

}  // namespace crystalhold::bake
