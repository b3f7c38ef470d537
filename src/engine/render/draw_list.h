#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace crystalhold {

/// One frame's picture as textured quads, back to front, in pixels from the bottom left. Neighbours that share a
/// texture and a clip rectangle become one draw call. Quads that cannot be seen are dropped.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;  ///< Fractions of the texture, from its bottom left.
    };

    /// The corners in order round the quad. Two may coincide, which gives a triangle.
    using Quad = std::array<Vertex, 4>;

    struct Batch {
        const Texture* texture;
        Rect clip;
        std::size_t firstQuad;
        std::size_t quadCount;
    };

    void Begin(Vec2 screenSize, Color background);

    /// Until the matching `PopClip`, nothing is drawn outside `rect`, nor outside the clips pushed before it.
    void PushClip(const Rect& rect) { _clips.push_back(clip().Intersection(rect)); }
    void PopClip() { _clips.pop_back(); }
    Rect clip() const { return _clips.back(); }

    void AddQuad(const Texture& texture, const Quad& quad);

    /// Stretches the part `uv` of the texture over `rect`, which `toScreen` takes to pixels.
    void AddRect(const Texture& texture, const Affine& toScreen, const Rect& rect, const Rect& uv, Color color);

    /// As `AddRect`, but only the share `amount` of a full turn, clockwise from the top.
    void AddPie(const Texture& texture, const Affine& toScreen, const Rect& rect, const Rect& uv, Color color,
                float amount);

    /// Stretches the middle of the sprite over `rect`, and keeps its border at `borderScale` units of `rect` for each
    /// art unit. A border that does not fit shrinks.
    void AddSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Color color, float borderScale = 1);

    Vec2 screenSize() const { return _clips.front().max; }
    Color background() const { return _background; }
    std::span<const Batch> batches() const { return _batches; }
    std::span<const Quad> quads(const Batch& batch) const { return {&_quads[batch.firstQuad], batch.quadCount}; }

private:
    Color _background;
    std::vector<Rect> _clips{Rect{}};
    std::vector<Quad> _quads;
    std::vector<Batch> _batches;
};

}  // namespace crystalhold
