#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace crystalhold {

/// Shows a window onto an endless tiling of a sprite.
class RawImage final : public Graphic {
public:
    const Sprite* sprite = nullptr;

    /// The window, in widths and heights of the sprite.
    Rect uvRect{{0, 0}, {1, 1}};

    void Draw(DrawList& list, const Placement& placement) const override;
};

}  // namespace crystalhold
