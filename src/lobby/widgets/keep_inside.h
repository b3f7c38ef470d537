#pragma once

#include "engine/ui/ui_component.h"

namespace crystalhold {

/// Slides a rectangle sideways from its place, as little as it takes to stay within another.
class KeepInside : public UiComponent {
public:
    explicit KeepInside(const RectTransform& bounds) : _bounds(bounds) {}

private:
    void LateUpdate() override;

    const RectTransform& _bounds;
};

}  // namespace crystalhold
