#pragma once

#include "engine/math/color.h"
#include "engine/ui/ui_component.h"

namespace crystalhold {

class DrawList;

/// What an interface object shows in its rectangle; an object has at most one. Disabling it hides it, but not the
/// object's children.
class Graphic : public UiComponent {
public:
    /// Where and how a graphic appears in this frame.
    struct Placement {
        Rect rect;
        Affine toScreen;
        Color tint;  ///< From the groups and controls above it.
    };

    Color color;

    virtual void Draw(DrawList& list, const Placement& placement) const = 0;

    /// The length that would hold the content, for `RectTransform::fitsContent`.
    virtual float PreferredLength(Axis) const { return 0; }
};

}  // namespace crystalhold
