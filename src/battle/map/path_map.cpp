/*
 * Stores one walkable-or-blocked flag per cell of a rectangle in a flat list, which IndexOf
 * addresses by arithmetic. Initialize has to run before cells are set, and running it again
 * discards earlier flags and node pointers.
 */
#include "battle/map/path_map.h"

namespace crystalhold {

void PathMap::Initialize(const Tilemap& pathTiles) {
    Initialize(pathTiles.cellBounds());
    SetCollisionAll([&pathTiles](Vec2i cell) { return !pathTiles.HasTile(cell); });
}

void PathMap::Initialize(const CellBounds& bounds) {
    _bounds = bounds;
    _nodes.clear();
    for (const Vec2i& cell : bounds.Cells()) _nodes.push_back({.pos = cell});
}

std::size_t PathMap::IndexOf(Vec2i cell) const {
    const Vec2i offset = cell - _bounds.min;
    // With `min` (-2, -1) and size 4x3, cell (0, 1) has offset (2, 2) and index 2 * 3 + 2 = 8.
    const int index = offset.x * _bounds.size().y + offset.y;
    return static_cast<std::size_t>(index);
}

const PathNode* PathMap::GetNode(Vec2i cell) const {
    return _bounds.Contains(cell) ? &_nodes[IndexOf(cell)] : nullptr;
}

bool PathMap::IsCollision(Vec2i cell) const {
    const PathNode* node = GetNode(cell);
    return node == nullptr || node->collision;
}

void PathMap::SetCollision(Vec2i cell, bool collision) {
    // Cells outside are ignored, so callers need not clip a footprint.
    if (_bounds.Contains(cell)) _nodes[IndexOf(cell)].collision = collision;
}

void PathMap::SetCollisionAll(const std::function<bool(Vec2i)>& isBlocked) {
    for (PathNode& node : _nodes) node.collision = isBlocked(node.pos);
}

}  // namespace crystalhold
