#pragma once

#include <optional>
#include <vector>

#include "bake/art/image.h"

namespace crystalhold::bake {

/// Hands out rectangles of a page, each as near the top as it fits. Works best with the tallest first.
class Packer {
public:
    Packer(int width, int height) : _height(height), _skyline(width) {}

    /// Empty if there is no room left for that size.
    std::optional<Rect> Place(int width, int height);

    int usedWidth() const { return _usedWidth; }
    int usedHeight() const { return _usedHeight; }

private:
    int _height;
    /// The first free row of each column.
    std::vector<int> _skyline;
    int _usedWidth = 0;
    int _usedHeight = 0;
};

}  // namespace crystalhold::bake
