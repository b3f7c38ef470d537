#pragma once

#include "engine/ui/layout/layout_group.h"

namespace crystalhold {

/// A row from the left or a column from the top. A child with a size along the axis keeps it, and those that stretch
/// share what is left.
class LinearLayout final : public LayoutGroup {
public:
    Axis axis = Vertical;
    float spacing = 0;

    /// Where the children gather when none stretches: 0 at the start, 1 at the end.
    float alignment = 0;

    void Arrange() override;
    float PreferredLength(Axis along) override;

private:
    /// The length that the gaps and the children that do not stretch take up.
    float FixedLength(const std::vector<RectTransform*>& members) const;
};

}  // namespace crystalhold
