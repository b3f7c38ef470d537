/*
 * Draws a sprite in its own colour and, while it blinks, once more as a white silhouette on top,
 * with the same geometry.
 */
#include "engine/render/world/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace crystalhold {

void SpriteRenderer::Draw(DrawList& list, const Affine& toScreen) const {
    if (sprite == nullptr) return;
    const Affine artToScreen =
        toScreen * transform().localToWorld() * Affine::From({}, 0, Vec2(1 / artUnitsPerWorldUnit));

    const auto drawPass = [&](const Sprite& shown, Color tint) {
        if (size) {
            // A size of 2 world units is 200 art units, so bounds from -25 to 25 stretch by 4 to
            // -100 to 100.
            const Vec2 stretch = *size * artUnitsPerWorldUnit / shown.size();
            list.AddSliced(shown, artToScreen, {shown.bounds.min * stretch, shown.bounds.max * stretch}, tint);
        } else {
            list.AddRect(*shown.texture, artToScreen, shown.bounds, shown.uv, tint);
        }
    };

    drawPass(*sprite, color);
    const Shader* shader = sharedMaterial ? sharedMaterial->shader : nullptr;
    if (blink > 0 && (shader == nullptr || shader->readsBlink)) {
        Sprite white = *sprite;
        white.texture = &sprite->texture->silhouette();
        // Scaled by the sprite's own alpha, so that a faded sprite does not flash at full
        // strength.
        drawPass(white, colors::white.WithAlpha(blink * color.a));
    }
}

}  // namespace crystalhold
