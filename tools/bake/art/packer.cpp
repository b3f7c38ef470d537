/*
 * Keeps a skyline of how far down each column is filled, and puts each rectangle at the highest
 * spot that it finds there.
 */
#include "bake/art/packer.h"

#include <algorithm>

namespace crystalhold::bake {

std::optional<Rect> Packer::Place(int width, int height) {
    std::optional<Rect> best;
    for (int x = 0; x + width <= std::ssize(_skyline); ++x) {
        // Other columns can be skipped, as moving one column left from them is never lower on the
        // page.
        const bool startsLedge = x == 0 || _skyline[x] < _skyline[x - 1];
        if (!startsLedge) continue;
        const int y = *std::max_element(_skyline.begin() + x, _skyline.begin() + x + width);
        if (y + height <= _height && (!best || y < best->y)) best = Rect{x, y, width, height};
    }
    if (best) {
        // Gaps under the rectangle count as filled from now on.
        std::fill_n(_skyline.begin() + best->x, width, best->y + height);
        _usedWidth = std::max(_usedWidth, best->x + width);
        _usedHeight = std::max(_usedHeight, best->y + height);
    }
    return best;
}

}  // namespace crystalhold::bake
