#pragma once

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "battle/map/footprint.h"

namespace crystalhold {

class NavSurface;
class StageManager;

/// The battle's grid: where towers may stand, which cells they take, and the ground that is left to walk on.
///
/// A footprint is `size` cells from the lower left cell `pos`. The origin is the footprint of a tower that is being
/// moved, and counts as free. Positions are in the grid's own space.
class MapManager final : public Component {
public:
    Grid* grid = nullptr;
    Tilemap* groundTilemap = nullptr;
    Tilemap* canBuildTilemap = nullptr;
    Tilemap* leftWallTilemap = nullptr;
    Tilemap* rightWallTilemap = nullptr;
    Tilemap* colliderTilemap = nullptr;
    Tilemap* previewTilemap = nullptr;
    Tile colliderTile;
    Tile previewTile;        ///< A cell of the footprint that is refused.
    Tile previewEnableTile;  ///< A cell of the footprint that is accepted.
    Tile previewYellowTile;  ///< A cell elsewhere that would take the tower.
    NavSurface* surface2D = nullptr;

    void Initialize(StageManager& stageMgr);

    bool CanBuild(TowerTileType type, Vec2i pos, Vec2i size, Vec2i originPos = {}, Vec2i originSize = {}) const;

    /// Whether the ground's bottom row would still be joined to its top row. Only a `Building` can fail this, and for
    /// one it costs a search of the whole ground.
    bool CheckPath(TowerTileType type, Vec2i pos, Vec2i size, Vec2i originPos = {}, Vec2i originSize = {}) const;

    /// The first cell where such a tower can be built.
    std::optional<Vec2i> GetEmptyTile(TowerTileType type, Vec2i size) const;

    /// Paints the footprint over the cells that would take the tower, and answers whether it can be built there.
    bool UpdatePreview(TowerTileType type, Vec2i pos, Vec2i size, Vec2i originPos = {}, Vec2i originSize = {});

    /// Paints only the cells that would take such a tower.
    void UpdateCannotBuildPreviewTile(TowerTileType type, Vec2i originPos, Vec2i originSize);
    void ClearPreview() { previewTilemap->ClearAllTiles(); }

    /// Takes over a change of the placed towers, and sends every unit on its new route.
    void UpdateColliderTile();

    bool IsLeftWall(Vec2i cell) const { return leftWallTilemap->HasTile(cell); }
    bool IsRightWall(Vec2i cell) const { return rightWallTilemap->HasTile(cell); }
    bool IsOccupied(Vec2i cell) const { return _occupied.contains({cell.x, cell.y}); }

    Vec2i WorldToGrid(Vec2 pos) const { return grid->LocalToCell(pos); }

    /// Whole coordinates give a cell's lower left corner.
    Vec2 GridToWorld(Vec2 gridPos) const { return grid->CellToLocal(gridPos); }

    /// Where a tower with this footprint stands.
    Vec2 FootprintCenter(Vec2i pos, Vec2i size) const { return GridToWorld(Vec2(pos) + Vec2(size) * 0.5f); }

private:
    void Start() override;
    Task<> BuildNavMeshAfterFirstStep();
    void BuildNavMesh() const;

    bool TakesTower(TowerTileType type, Vec2i cell, const CellBounds& origin) const;

    StageManager* _stageMgr = nullptr;
    std::set<std::pair<int, int>> _occupied;
    std::vector<Vec2i> _buildTiles;  ///< The floor's, then the left wall's, then the right wall's.
};

}  // namespace crystalhold
