#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace crystalhold {

/// Finds the discs that overlap one another, in time proportional to their number. Detour's own proximity grid stops
/// at a fixed count of neighbours, taken from one side, which lets a dense crowd collapse onto a point.
class NeighbourGrid {
public:
    struct Disc {
        Vec2 center;
        float radius = 0;
        int id = 0;
    };

    /// Calls `visit(a, b)` once for each overlapping pair, in an order that depends on `discs` alone.
    void ForEachOverlap(std::span<const Disc> discs, auto visit) {
        Sort(discs);
        for (int i = 0; i < static_cast<int>(_sorted.size()); ++i) {
            const Disc& a = _sorted[i];
            const auto visitRange = [&](int first, int end) {
                for (const Disc& b : std::span(_sorted).subspan(first, end - first)) {
                    const Vec2 apart = a.center - b.center;
                    const float reach = a.radius + b.radius;
                    if (glm::dot(apart, apart) < reach * reach) visit(a, b);
                }
            };
            // The rest of its own cell and the next one, then the three cells above: the other four find it.
            const int cell = CellOf(a.center);
            visitRange(i + 1, _cellStarts[cell + 2]);
            visitRange(_cellStarts[cell + _columns - 1], _cellStarts[cell + _columns + 2]);
        }
    }

private:
    void Sort(std::span<const Disc> discs);
    int CellOf(Vec2 point) const;

    Vec2 _corner;
    float _cellSize = 1;
    int _columns = 0;
    std::vector<Disc> _sorted;
    /// For each cell, row by row, where its discs begin in `_sorted`.
    std::vector<int> _cellStarts;
};

}  // namespace crystalhold
