#pragma once

#include "engine/render/sprite.h"
#include "engine/render/world/renderer.h"

namespace crystalhold {

/// A gauge in the world: draws a part of a sprite, with the sprite's pivot on the object. Unlike an image of the
/// interface it needs no canvas, and shares the draw call of the units around it.
class FilledSprite final : public Renderer {
public:
    explicit FilledSprite(const Sprite* shown = nullptr, int order = 0) : sprite(shown) { sortingOrder = order; }

    const Sprite* sprite;
    float fillAmount = 1;   ///< From 0 to 1.
    bool isRadial = false;  ///< Fills clockwise from the top instead of from the left.

private:
    void Draw(DrawList& list, const Affine& toScreen) const override;
};

}  // namespace crystalhold
