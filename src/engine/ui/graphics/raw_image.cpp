#include "engine/ui/graphics/raw_image.h"

#include "engine/render/draw_list.h"

namespace crystalhold {

void RawImage::Draw(DrawList& list, const Placement& placement) const {
    constexpr float maxTilesAcross = 256;
    const Vec2 tiles = uvRect.size();
    if (sprite == nullptr || !(tiles.x > 0 && tiles.x < maxTilesAcross && tiles.y > 0 && tiles.y < maxTilesAcross)) {
        return;
    }

    // The sprite shares its texture with others and cannot wrap, so each repeat is a quad of its own.
    const Vec2 start = glm::fract(uvRect.min);
    const Rect window{start, start + tiles};
    for (Vec2 corner; corner.y < window.max.y; ++corner.y) {
        for (corner.x = 0; corner.x < window.max.x; ++corner.x) {
            const Rect piece = window.Intersection({corner, corner + 1.0f});
            list.AddRect(
                *sprite->texture, placement.toScreen,
                {placement.rect.At((piece.min - start) / tiles), placement.rect.At((piece.max - start) / tiles)},
                {sprite->uv.At(piece.min - corner), sprite->uv.At(piece.max - corner)}, color * placement.tint);
        }
    }
}

}  // namespace crystalhold
