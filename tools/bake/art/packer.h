#pragma once

#include <optional>
#include <vector>

#include "bake/art/image.h"

namespace crystalhold::bake {

/// Hands out rectangles of a square page, each as near the top as it fits. Works best with the tallest first.
class Packer {
public:
    explicit Packer(int side) : _side(side), _skyline(side) {}

    /// Empty if there is no room left for that size.
    std::optional<Rect> Place(int width, int height);

    int usedWidth() const { return _usedWidth; }
    int usedHeight() const { return _usedHeight; }

private:
    int _side;
    /// The first free row of each column.
    std::vector<int> _skyline;
    int _usedWidth = 0;
    int _usedHeight = 0;
};

}  // namespace crystalhold::bake
