#pragma once

#include <map>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/render/world/renderer.h"

namespace crystalhold {

/// Square cells over its object's space. The lower left corner of cell (0, 0) is the object's origin.
class Grid : public Component {
public:
    explicit Grid(float size) : cellSize(size) {}

    const float cellSize;

    Vec2i LocalToCell(Vec2 position) const;

    /// Whole coordinates give a cell's lower left corner; add a half for its middle.
    Vec2 CellToLocal(Vec2 cell) const { return cell * cellSize; }
    Vec2 CellToWorld(Vec2 cell) const { return transform().localToWorld().MapPoint(CellToLocal(cell)); }
};

/// The cells from `min` up to, but not including, `max`.
struct CellBounds {
    Vec2i min;
    Vec2i max;

    Vec2i size() const { return max - min; }
    bool Contains(Vec2i cell) const { return cell.x >= min.x && cell.x < max.x && cell.y >= min.y && cell.y < max.y; }

    /// Column by column from the left, each from the bottom.
    std::vector<Vec2i> Cells() const;
};

/// The sprite's pivot lies on the middle of the cell. A tile without a sprite marks its cell unseen.
struct Tile {
    const Sprite* sprite = nullptr;
    Color color;
};

/// At most one tile for each cell of a grid. Lower rows draw over higher ones.
class Tilemap : public Renderer {
public:
    /// The grid must outlive the map.
    explicit Tilemap(const Grid& grid, int order = 0) : _grid(grid) { sortingOrder = order; }

    void SetTile(Vec2i cell, const Tile& tile) { _tiles[cell] = tile; }
    void ClearAllTiles() { _tiles.clear(); }
    bool HasTile(Vec2i cell) const { return _tiles.contains(cell); }

    /// Null for an empty cell.
    const Tile* GetTile(Vec2i cell) const;

    /// The smallest bounds that hold every tile. Walks all tiles.
    CellBounds cellBounds() const;

private:
    struct TopRowFirst {
        bool operator()(Vec2i a, Vec2i b) const { return a.y != b.y ? a.y > b.y : a.x < b.x; }
    };

    void Draw(DrawList& list, const Affine& toScreen) const override;

    const Grid& _grid;
    std::map<Vec2i, Tile, TopRowFirst> _tiles;
};

}  // namespace crystalhold
