/*
 * Draws the filled share of a sprite, as a pie or as a cropped rectangle.
 */
#include "battle/units/display/filled_sprite.h"

#include "engine/render/draw_list.h"

namespace crystalhold {

void FilledSprite::Draw(DrawList& list, const Affine& toScreen) const {
    const Vec2 corner{Clamp01(fillAmount), 1};
    if (sprite == nullptr || corner.x == 0) return;
    // Applied from right to left: art units to world units, then the object's transform, then the
    // screen.
    const Affine artToScreen =
        toScreen * transform().localToWorld() * Affine::From({}, 0, Vec2(1 / artUnitsPerWorldUnit));
    if (isRadial) {
        list.AddPie(*sprite->texture, artToScreen, sprite->bounds, sprite->uv, colors::white, corner.x);
    } else {
        // Bounds and uv are cut at the same share, so a fill of 0.25 crops the art and does not
        // squeeze it.
        list.AddRect(*sprite->texture, artToScreen, {sprite->bounds.min, sprite->bounds.At(corner)},
                     {sprite->uv.min, sprite->uv.At(corner)}, colors::white);
    }
}

}  // namespace crystalhold
