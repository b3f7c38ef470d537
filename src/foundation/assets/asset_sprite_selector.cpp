/*
 * Chooses a sprite once, by the version text set at that moment; a version chosen later leaves the
 * renderer as it is.
 */
#include "foundation/assets/asset_sprite_selector.h"

#include "engine/render/world/sprite_renderer.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {

void AssetSpriteSelector::Awake() {
    auto* renderer = object().Get<SpriteRenderer>();
    if (renderer == nullptr) return;

    for (const ResourceItem& item : res) {
        if (item.name == AssetLoader::ResourceVersion()) renderer->sprite = item.sprite;
    }
}

}  // namespace crystalhold
