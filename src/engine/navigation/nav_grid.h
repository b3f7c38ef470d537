#pragma once

#include <functional>

#include "engine/math/vector.h"

namespace crystalhold {

/// Each type has a mesh and a crowd of its own, so walkers and fliers never get in each other's way.
enum class NavAgentType { Walking, Flying };

/// The cells that a navigation surface is built from. Cell (x, y) covers the square whose bottom left corner lies at
/// origin + (x, y) * cellSize in the world.
struct NavGrid {
    Vec2 origin;
    float cellSize = 1;
    Vec2i firstCell;
    /// Columns and rows, from `firstCell` on. Everything beyond them is impassable.
    Vec2i size;
    std::function<bool(NavAgentType type, Vec2i cell)> isPassable;
};

}  // namespace crystalhold
