#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace crystalhold {

struct Sprite;

/// On waking, gives the `SpriteRenderer` on its object the sprite listed for the current art version, if there is one.
class AssetSpriteSelector : public Component {
public:
    struct ResourceItem {
        std::string name;  ///< An art version.
        const Sprite* sprite = nullptr;
    };

    /// Of two for one version the later counts.
    std::vector<ResourceItem> res;

private:
    void Awake() override;
};

}  // namespace crystalhold
