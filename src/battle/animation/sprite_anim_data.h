#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace crystalhold {

struct SpriteAnimClipEventData {
    int frame = 0;  ///< From 0.
    std::string eventName;
};

struct SpriteAnimClipData {
    int framePreSec = 10;
    bool repeat = false;
    Vec2 pivot;  ///< The renderer's local position while the clip plays.
    SpriteFrames sprites;
    std::vector<SpriteAnimClipEventData> events;
};

struct SpriteAnimControllerItem {
    std::string name;
    SpriteAnimClipData anim;
};

/// The clips of a SpriteAnimator. Of two with one name, the first counts.
struct SpriteAnimControllerData {
    std::string defaultAnim = "Idle";
    std::vector<SpriteAnimControllerItem> anims;
};

}  // namespace crystalhold
