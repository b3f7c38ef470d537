#pragma once

#include <memory>
#include <optional>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/world/renderer.h"

namespace crystalhold {

/// Draws a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(const Sprite* shown = nullptr, int order = 0) : sprite(shown) { sortingOrder = order; }

    const Sprite* sprite;
    Color color;

    /// In world units. When set, the sprite is sliced to this size, and its pivot keeps its relative place.
    std::optional<Vec2> size;

    /// The "_Blink" value, from 0 to 1: how far the sprite turns white. Above 0 it costs two draw calls.
    float blink = 0;

    /// Without one, or without its shader, the sprite is drawn as by "Sprites/Blink".
    std::shared_ptr<Material> sharedMaterial;

private:
    void Draw(DrawList& list, const Affine& toScreen) const override;
};

}  // namespace crystalhold
