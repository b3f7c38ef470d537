/*
 * Finds the children that take part in a layout and fits them to a given breadth.
 */
#include "engine/ui/layout/layout_group.h"

namespace crystalhold {

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    members.reserve(object().children().size());
    for (const GameObject* child : object().children()) {
        auto* rect = child->activeSelf() ? child->Get<RectTransform>() : nullptr;
        if (rect != nullptr && !rect->ignoresLayout) members.push_back(rect);
    }
    return members;
}

// The length along `axis` stays that of the last cell, so content that depends on it is measured
// against the latest known value.
void LayoutGroup::Measure(RectTransform& member, Axis axis, float breadth) {
    Rect cell = member._cell.value_or(Rect{});
    const Axis across = Across(axis);
    cell.max[across] = cell.min[across] + breadth;
    member._cell = cell;
    member.FitContent();
}

}  // namespace crystalhold
