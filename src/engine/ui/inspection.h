#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace crystalhold {

/// Rectangles and points are pixels from the bottom left, and hold only the part that is not clipped away.
struct ControlReport {
    GameObject* object = nullptr;
    std::string name;
    Rect rect;
    bool clipped = false;  ///< Partly outside its scroll view or the screen.

    /// Where a press reaches it, the centre if possible. Empty when it is covered.
    std::optional<Vec2> tapPoint;
};

struct TextReport {
    std::string text;
    Rect rect;
    bool overflows = false;
    int missingGlyphs = 0;
    bool covered = false;  ///< Behind something that blocks the pointer, such as a popup's shade.
};

/// What a player would see, from back to front. For tools and tests.
std::vector<ControlReport> VisibleControls();
std::vector<TextReport> VisibleTexts();

/// The frontmost visible control of that name, preferring one that is not covered.
std::optional<ControlReport> FindControl(std::string_view name);

}  // namespace crystalhold
