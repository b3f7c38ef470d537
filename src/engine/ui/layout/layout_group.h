#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

namespace crystalhold {

/// Gives each active child a cell, within which the child's own anchors place it. It runs in every frame, so nobody has
/// to tell it of a change. Children whose cells are scrolled out of sight cost next to nothing.
class LayoutGroup : public UiComponent {
public:
    Insets padding;

    virtual void Arrange() = 0;

    /// The length that holds the children and the padding, for `RectTransform::fitsContent`.
    virtual float PreferredLength(Axis axis) = 0;

protected:
    std::vector<RectTransform*> Members() const;
    Rect inner() const { return padding.Shrink(rectTransform().rect()); }
    Vec2 paddingSize() const { return {padding.left + padding.right, padding.bottom + padding.top}; }

    static void Assign(RectTransform& member, const Rect& cell) { member._cell = cell; }

    /// Lets the member fit its content in a cell that is `breadth` long across `axis`.
    static void Measure(RectTransform& member, Axis axis, float breadth);
};

}  // namespace crystalhold
