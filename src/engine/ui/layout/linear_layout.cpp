/*
 * Lines members up along one axis, each cell as broad as the inner area. Members are measured
 * first, since fitting content can change the fixed lengths, and only then is the rest shared out.
 * Asking for the preferred length arranges too, so it changes the members' cells.
 */
#include "engine/ui/layout/linear_layout.h"

#include <algorithm>

namespace crystalhold {

void LinearLayout::Arrange() {
    const std::vector<RectTransform*> members = Members();
    const Rect area = inner();
    float totalFlex = 0;
    for (RectTransform* member : members) {
        Measure(*member, axis, area.size()[Across(axis)]);
        if (member->Stretches(axis)) totalFlex += member->flex;
    }

    const float free = area.size()[axis] - FixedLength(members);
    // With 200 free and flexes of 1 and 3, each unit is worth 50, giving 50 and 150. When the
    // fixed lengths overflow, stretching members get 0 instead of a negative length.
    const float lengthPerFlex = totalFlex > 0 ? std::max(free, 0.0f) / totalFlex : 0;
    float start = totalFlex > 0 ? 0 : free * alignment;
    for (RectTransform* member : members) {
        const float length = member->Stretches(axis) ? member->flex * lengthPerFlex : member->sizeDelta[axis];
        Rect cell = area;
        // Y points up, so a column counts `start` down from the top edge.
        cell.min[axis] = axis == Horizontal ? area.min.x + start : area.max.y - start - length;
        cell.max[axis] = cell.min[axis] + length;
        Assign(*member, cell);
        start += length + spacing;
    }
}

float LinearLayout::PreferredLength(Axis along) {
    Arrange();
    const std::vector<RectTransform*> members = Members();
    if (along == axis) return FixedLength(members) + paddingSize()[along];

    float breadth = 0;
    for (RectTransform* member : members) {
        // Its breadth follows from the area, so it has no say in how broad the area should be.
        if (member->Stretches(along)) continue;
        // Only now does a stretching member know the length at which its text wraps.
        Measure(*member, axis, inner().size()[along]);
        breadth = std::max(breadth, member->sizeDelta[along]);
    }
    return breadth + paddingSize()[along];
}

float LinearLayout::FixedLength(const std::vector<RectTransform*>& members) const {
    // The check for empty matters because the unsigned size minus one would wrap round.
    float length = members.empty() ? 0 : spacing * static_cast<float>(members.size() - 1);
    for (const RectTransform* member : members) {
        if (!member->Stretches(axis)) length += member->sizeDelta[axis];
    }
    return length;
}

}  // namespace crystalhold
