#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace crystalhold {

/// Shows a sprite, or a part of it.
class Image final : public Graphic {
public:
    enum class Mode {
        Stretched,
        KeepAspect,  ///< As large as fits, centred.
        Sliced,      ///< The sprite's border keeps its size.
        Solid,       ///< A plain rectangle of `color`, which needs no sprite.
    };

    /// Which part `fillAmount` shows. A sliced image shortens and keeps its border; any other is cut off.
    enum class Fill {
        None,
        Horizontal,  ///< From the left.
        Vertical,    ///< From the bottom.
        Radial,      ///< Clockwise from the top. Never sliced.
    };

    /// Null shows nothing.
    const Sprite* sprite = nullptr;
    Mode mode = Mode::KeepAspect;
    Fill fill = Fill::None;

    /// Values beyond 0 and 1 show as those.
    float fillAmount = 1;

    /// Canvas units for each art unit of a sliced border.
    float borderScale = 1;

    void Draw(DrawList& list, const Placement& placement) const override;
    float PreferredLength(Axis axis) const override { return sprite != nullptr ? sprite->size()[axis] : 0; }
};

}  // namespace crystalhold
