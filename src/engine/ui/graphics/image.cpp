/*
 * Draws a sprite or a plain colour by settling the shade and filled share, then the rectangle, and
 * last choosing between a pie, a sliced and a simple rectangle.
 */
#include "engine/ui/graphics/image.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace crystalhold {

void Image::Draw(DrawList& list, const Placement& placement) const {
    const Color shade = color * placement.tint;
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    // Past this line only Solid can lack a sprite, and it does not read one.
    if ((sprite == nullptr && mode != Mode::Solid) || shade.a <= 0 || amount == 0) return;

    Rect rect = placement.rect;
    if (mode == Mode::KeepAspect) {
        // A sprite of 100 by 50 in a space of 200 by 200 gives 2 and 4; the smaller makes it 200
        // by 100, centred.
        const Vec2 room = rect.size() / sprite->size();
        rect = Rect::Around(rect.center(), sprite->size() * std::min(room.x, room.y));
    }
    const Texture& texture = mode == Mode::Solid ? Texture::white() : *sprite->texture;
    const Rect uv = mode == Mode::Solid ? Rect{{0, 0}, {1, 1}} : sprite->uv;
    const Vec2 part{fill == Fill::Horizontal ? amount : 1, fill == Fill::Vertical ? amount : 1};

    // Tested first, so a sliced image with a radial fill is drawn as a pie, without its borders.
    if (fill == Fill::Radial) {
        list.AddPie(texture, placement.toScreen, rect, uv, shade, amount);
    } else if (mode == Mode::Sliced) {
        list.AddSliced(*sprite, placement.toScreen, {rect.min, rect.At(part)}, shade, borderScale);
    } else {
        // The rectangle and uv are cut by the same share, so the picture is uncovered and not
        // squeezed.
        list.AddRect(texture, placement.toScreen, {rect.min, rect.At(part)}, {uv.min, uv.At(part)}, shade);
    }
}

}  // namespace crystalhold
