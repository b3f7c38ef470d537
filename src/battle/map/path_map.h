#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/world/tilemap.h"

namespace crystalhold {

struct PathNode {
    Vec2i pos;
    bool collision = false;
};

/// Which cells of a rectangle can be walked. Everything outside the rectangle counts as blocked.
class PathMap {
public:
    /// Covers the tile map's bounds, blocked wherever it has no tile.
    void Initialize(const Tilemap& pathTiles);

    /// Covers the bounds with nothing blocked.
    void Initialize(const CellBounds& bounds);

    const CellBounds& cellBounds() const { return _bounds; }

    /// Column by column from the left, each from the bottom.
    std::span<const PathNode> nodes() const { return _nodes; }

    /// The place in `nodes` of a cell within the bounds.
    std::size_t IndexOf(Vec2i cell) const;

    /// Null outside the bounds.
    const PathNode* GetNode(Vec2i cell) const;

    bool IsCollision(Vec2i cell) const;
    void SetCollision(Vec2i cell, bool collision);
    void SetCollisionAll(const std::function<bool(Vec2i cell)>& isBlocked);

private:
    std::vector<PathNode> _nodes;
    CellBounds _bounds;
};

}  // namespace crystalhold
