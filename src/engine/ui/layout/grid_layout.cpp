/*
 * Places members row by row in cells of one size, and answers how long the block is. Arranging and
 * measuring share the same column count and span, so the length asked for matches the rows laid
 * out.
 */
#include "engine/ui/layout/grid_layout.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace crystalhold {

void GridLayout::Arrange() {
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const int perRow = ColumnCount();
    const Vec2 top = inner().At({0.5f, 1});
    for (int index = 0; index < count; ++index) {
        const Vec2i place{index % perRow, index / perRow};
        // Seven members at three per row leave min(3, 7 - 6) = 1 for the last row, which is then
        // centred by itself.
        const int inThisRow = centersLastRow ? std::min(perRow, count - place.y * perRow) : perRow;
        const Vec2 step = Vec2(place) * (cellSize + spacing);
        const Vec2 corner = top + Vec2{step.x - Span(Horizontal, inThisRow) / 2, -step.y - cellSize.y};
        Assign(*members[index], {corner, corner + cellSize});
    }
}

float GridLayout::PreferredLength(Axis axis) {
    const int perRow = ColumnCount();
    // Rounds up, so a part-filled row counts: (7 + 3 - 1) / 3 = 3.
    const int cells = axis == Horizontal ? perRow : (static_cast<int>(Members().size()) + perRow - 1) / perRow;
    return Span(axis, cells) + paddingSize()[axis];
}

// The last cell needs no gap, so one is added to the width: 320 units with cells of 100 and gaps
// of 10 give 330.5 / 110, or 3 columns.
int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    // Half a unit of slack keeps rounding from costing a column that fits exactly.
    return std::max(1, SaturateToInt((inner().width() + spacing.x + 0.5f) / (cellSize.x + spacing.x)));
}

float GridLayout::Span(Axis axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

}  // namespace crystalhold
