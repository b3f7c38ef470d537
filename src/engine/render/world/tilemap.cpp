/*
 * Maps positions to cells and draws a sparse map of tiles in the grid's space, not in that of the
 * map's own object.
 */
#include "engine/render/world/tilemap.h"

#include "engine/render/draw_list.h"

namespace crystalhold {

Vec2i Grid::LocalToCell(Vec2 position) const {
    // A cell's own corner, multiplied and divided again, can come out a hair short of the cell.
    constexpr float allowance = 1e-4f;
    // Floor, not truncation: with cells of size 1, -0.5 belongs to cell -1, not to cell 0.
    const Vec2 cell = glm::floor(position / cellSize + allowance);
    return {SaturateToInt(cell.x), SaturateToInt(cell.y)};
}

std::vector<Vec2i> CellBounds::Cells() const {
    std::vector<Vec2i> cells;
    for (int x = min.x; x < max.x; ++x) {
        for (int y = min.y; y < max.y; ++y) cells.emplace_back(x, y);
    }
    return cells;
}

const Tile* Tilemap::GetTile(Vec2i cell) const {
    const auto found = _tiles.find(cell);
    return found != _tiles.end() ? &found->second : nullptr;
}

CellBounds Tilemap::cellBounds() const {
    if (_tiles.empty()) return {};
    CellBounds bounds{_tiles.begin()->first, _tiles.begin()->first};
    // The upper bound is exclusive, hence the added 1: a lone tile at (2, 3) gives bounds from (2,
    // 3) to (3, 4).
    for (const auto& [cell, tile] : _tiles) bounds = {glm::min(bounds.min, cell), glm::max(bounds.max, cell + 1)};
    return bounds;
}

void Tilemap::Draw(DrawList& list, const Affine& toScreen) const {
    const Affine gridToScreen = toScreen * _grid.transform().localToWorld();
    // The map's key order puts higher rows first, which is what lets lower rows draw over them.
    for (const auto& [cell, tile] : _tiles) {
        if (tile.sprite == nullptr) continue;
        const Affine artToGrid = Affine::From(_grid.CellToLocal(Vec2(cell) + 0.5f), 0, Vec2(1 / artUnitsPerWorldUnit));
        list.AddRect(*tile.sprite->texture, gridToScreen * artToGrid, tile.sprite->bounds, tile.sprite->uv, tile.color);
    }
}

}  // namespace crystalhold
