/*
 * Turns rectangles, pies and bordered sprites into textured quads for one frame. Each shape ends
 * in AddQuad, which drops what cannot be seen and groups the rest into batches. Begin comes first
 * in a frame, as it empties the lists and sets the screen as the outermost clip. Batches keep
 * plain pointers to textures, which must live until the frame has been drawn.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace crystalhold {
namespace {

/// The four lines that cut one axis into border, middle and border.
std::array<float, 4> Cuts(float from, float to, float nearBorder, float farBorder) {
    return {from, from + nearBorder, to - farBorder, to};
}

}  // namespace

void DrawList::Begin(Vec2 screenSize, Color background) {
    _background = background;
    // The bottom entry also serves as the screen's size, so it must never be popped.
    _clips.assign(1, {{}, screenSize});
    _quads.clear();
    _batches.clear();
}

void DrawList::AddQuad(const Texture& texture, const Quad& quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& corner : quad) {
        // One test covers both coordinates, as a sum with an infinity or a NaN in it is never
        // finite.
        if (!std::isfinite(corner.position.x + corner.position.y)) return;
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    if (!bounds.Overlaps(clip())) return;

    // Only the last batch may grow, which keeps the order back to front: textures A, B, A make
    // three batches. It also keeps a batch's quads contiguous.
    if (_batches.empty() || _batches.back().texture != &texture || _batches.back().clip != clip()) {
        _batches.push_back({&texture, clip(), _quads.size(), 0});
    }
    _quads.push_back(quad);
    ++_batches.back().quadCount;
}

void DrawList::AddRect(const Texture& texture, const Affine& toScreen, const Rect& rect, const Rect& uv, Color color) {
    if (color.a <= 0) return;
    const Pixel tint = color.ToBytes();
    AddQuad(texture, {{{toScreen.MapPoint(rect.min), tint, uv.min},
                       {toScreen.MapPoint({rect.max.x, rect.min.y}), tint, {uv.max.x, uv.min.y}},
                       {toScreen.MapPoint(rect.max), tint, uv.max},
                       {toScreen.MapPoint({rect.min.x, rect.max.y}), tint, {uv.min.x, uv.max.y}}}});
}

void DrawList::AddPie(const Texture& texture, const Affine& toScreen, const Rect& rect, const Rect& uv, Color color,
                      float amount) {
    const auto vertex = [&](Vec2 fraction) {
        return Vertex{toScreen.MapPoint(rect.At(fraction)), color.ToBytes(), uv.At(fraction)};
    };
    const auto rim = [&](float turns) {
        const Vec2 direction = DirectionOf(90 - turns * 360);
        // Dividing by the longer component pushes the point from the circle out to the square: an
        // eighth of a turn lands on the top right corner.
        return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Triangles of an eighth of a turn, each of which ends on one side of the rectangle.
    constexpr float eighth = 0.125f;
    const Vertex hub = vertex({0.5f, 0.5f});
    // An amount of 0.3 gives triangles ending at 0.125, 0.25 and 0.3; zero or less gives none.
    for (float from = 0; from < amount; from += eighth) {
        AddQuad(texture, {hub, rim(from), rim(std::min(from + eighth, amount)), hub});
    }
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Color color,
                         float borderScale) {
    if (rect.isEmpty()) return;
    const Insets& border = sprite.border;
    const Vec2 borderSize{border.left + border.right, border.bottom + border.top};
    // Each axis shrinks by itself: borders of 10 and 10 in a width of 12 get the scale 0.6, so 6
    // each and no middle. The tiny minimum avoids dividing by zero without a border.
    const Vec2 scale = glm::min(Vec2(borderScale), rect.size() / glm::max(borderSize, Vec2(1e-6f)));
    const Vec2 uvPerUnit = sprite.uv.size() / sprite.size();

    const auto x = Cuts(rect.min.x, rect.max.x, border.left * scale.x, border.right * scale.x);
    const auto y = Cuts(rect.min.y, rect.max.y, border.bottom * scale.y, border.top * scale.y);
    // The texture is cut by the unscaled border, so a shrunken border still shows all of its art.
    const auto u = Cuts(sprite.uv.min.x, sprite.uv.max.x, border.left * uvPerUnit.x, border.right * uvPerUnit.x);
    const auto v = Cuts(sprite.uv.min.y, sprite.uv.max.y, border.bottom * uvPerUnit.y, border.top * uvPerUnit.y);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x[column], y[row]}, {x[column + 1], y[row + 1]}};
            if (cell.isEmpty()) continue;
            AddRect(*sprite.texture, toScreen, cell, {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, color);
        }
    }
}

}  // namespace crystalhold
