#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"

namespace crystalhold {

class Image;
class Text;

struct PlaceholderAdScreen {
    Image* progress = nullptr;
    Text* countdown = nullptr;
};

/// Fills the screen and takes every tap: its close button calls `onClose`, and its picture `onClick`.
PlaceholderAdScreen BuildPlaceholderAd(GameObject& root, std::function<void()> onClose, std::function<void()> onClick);

/// A window with a report, which destroys `root` when it is closed.
void BuildAdDebugger(GameObject& root, std::string report);

}  // namespace crystalhold
