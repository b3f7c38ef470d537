#pragma once

#include "engine/ui/layout/layout_group.h"

namespace crystalhold {

/// Equal cells in rows from the top, the whole block centred between the sides.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;

    /// 0 takes as many as fit.
    int columns = 0;

    /// Whether a last row that is not full is centred too.
    bool centersLastRow = false;

    void Arrange() override;
    float PreferredLength(Axis axis) override;

private:
    int ColumnCount() const;
    float Span(Axis axis, int cells) const;
};

}  // namespace crystalhold
