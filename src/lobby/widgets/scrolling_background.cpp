/*
 * Shifts the image's uv window a little in each update and refits it to the widget's current size,
 * so that the pattern drifts without being stretched.
 */
#include "lobby/widgets/scrolling_background.h"

#include "engine/core/time.h"
#include "engine/ui/graphics/raw_image.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {

void ScrollingBackground::Awake() {
    _backgroundImage = object().Get<RawImage>();
}

void ScrollingBackground::Update() {
    // Whole tiles are dropped, so that hours in the lobby cost no precision.
    Show(glm::fract(_backgroundImage->uvRect.min + scrollSpeed * Time::deltaTime()));
}

void ScrollingBackground::Show(Vec2 origin) {
    const Vec2 size = rectTransform().size();
    if (size.x <= 0 || size.y <= 0 || _backgroundImage->sprite == nullptr) return;

    const float across = AssetLoader::Version() == AssetVersion::Version1 ? 5.2f : 4;
    const Vec2 tile = _backgroundImage->sprite->size();
    // With 4 square tiles across a widget of 1000 by 2000, 4 * 2000 / 1000 gives 8 down, each 250
    // pixels square.
    _backgroundImage->uvRect = {origin, origin + Vec2{across, tile.x / tile.y * across * size.y / size.x}};
}

}  // namespace crystalhold
