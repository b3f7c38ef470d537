/*
 * Lays the discs out cell by cell with a counting sort, so that the pair search reads each cell as
 * one run of `_sorted`.
 */
#include "engine/navigation/neighbour_grid.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace crystalhold {

void NeighbourGrid::Sort(std::span<const Disc> discs) {
    _sorted.resize(discs.size());
    if (discs.empty()) return;

    _corner = discs.front().center;
    Vec2 farCorner = _corner;
    constexpr float smallestCell = 0.25f;
    _cellSize = smallestCell;
    for (const Disc& disc : discs) {
        _corner = glm::min(_corner, disc.center);
        farCorner = glm::max(farCorner, disc.center);
        // No cell is narrower than the widest disc, so overlapping discs lie at most one cell
        // apart.
        _cellSize = std::max(_cellSize, 2 * disc.radius);
    }

    // A spare column and row give every used cell the neighbours that the search reads.
    const Vec2i size = Vec2i((farCorner - _corner) / _cellSize) + 2;
    _columns = size.x;
    _cellStarts.assign(size.x * size.y + 1, 0);
    for (const Disc& disc : discs) ++_cellStarts[CellOf(disc.center)];
    std::partial_sum(_cellStarts.begin(), _cellStarts.end(), _cellStarts.begin());
    // Each start comes down from its cell's end to its beginning: counts 2, 0, 1 sum to 2, 2, 3
    // and finish as 0, 2, 2.
    for (const Disc& disc : std::views::reverse(discs)) _sorted[--_cellStarts[CellOf(disc.center)]] = disc;
}

int NeighbourGrid::CellOf(Vec2 point) const {
    const Vec2i cell((point - _corner) / _cellSize);
    return cell.y * _columns + cell.x;
}

}  // namespace crystalhold
