#include "engine/ui/graphics/image.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace crystalhold {
namespace {

/// Fans out from the centre in triangles of an eighth of a turn, each of which ends on one side of the rectangle.
void AddPie(DrawList& list, const Texture& texture, const Affine& toScreen, const Rect& rect, const Rect& uv,
            Color color, float amount) {
    const auto vertex = [&](Vec2 fraction) {
        return DrawList::Vertex{toScreen.MapPoint(rect.At(fraction)), color.ToBytes(), uv.At(fraction)};
    };
    const auto rim = [&](float turns) {
        const Vec2 direction = DirectionOf(90 - turns * 360);
        return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    constexpr float eighth = 0.125f;
    const DrawList::Vertex hub = vertex({0.5f, 0.5f});
    for (float from = 0; from < amount; from += eighth) {
        list.AddQuad(texture, {hub, rim(from), rim(std::min(from + eighth, amount)), hub});
    }
}

}  // namespace

void Image::Draw(DrawList& list, const Placement& placement) const {
    const Color shade = color * placement.tint;
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    if ((sprite == nullptr && mode != Mode::Solid) || shade.a <= 0 || amount == 0) return;

    Rect rect = placement.rect;
    if (mode == Mode::KeepAspect) {
        const Vec2 room = rect.size() / sprite->size();
        rect = Rect::Around(rect.center(), sprite->size() * std::min(room.x, room.y));
    }
    const Texture& texture = mode == Mode::Solid ? Texture::white() : *sprite->texture;
    const Rect uv = mode == Mode::Solid ? Rect{{0, 0}, {1, 1}} : sprite->uv;
    const Vec2 part{fill == Fill::Horizontal ? amount : 1, fill == Fill::Vertical ? amount : 1};

    if (fill == Fill::Radial) {
        AddPie(list, texture, placement.toScreen, rect, uv, shade, amount);
    } else if (mode == Mode::Sliced) {
        list.AddSliced(*sprite, placement.toScreen, {rect.min, rect.At(part)}, shade, borderScale);
    } else {
        list.AddRect(texture, placement.toScreen, {rect.min, rect.At(part)}, {uv.min, uv.At(part)}, shade);
    }
}

}  // namespace crystalhold
