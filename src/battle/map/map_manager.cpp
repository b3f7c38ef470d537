/*
 * Judges where towers may stand and keeps the map in step with those placed. Initialize gathers
 * the candidate cells that the route check, the search for an empty tile and the preview all walk.
 * TakesTower answers for one cell and CheckPath for the whole route; CanBuild and UpdatePreview
 * join the two. Both read the occupied cells and collider tiles, which are refreshed in
 * UpdateColliderTile alone, so call that after towers are added, moved or removed. Initialize must
 * come first, since it sets the stage manager used there.
 */
#include "battle/map/map_manager.h"

#include <algorithm>

#include "battle/map/astar.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/tower_manager.h"
#include "battle/towers/tower.h"
#include "engine/core/wait.h"
#include "engine/navigation/nav_surface.h"
#include "foundation/tables/tower_data.h"

namespace crystalhold {
namespace {

bool StandsOnFloor(TowerTileType type) {
    return type == TowerTileType::Building || type == TowerTileType::Floor || type == TowerTileType::Mix;
}

bool IsKnown(TowerTileType type) {
    return StandsOnFloor(type) || type == TowerTileType::Wall;
}

}  // namespace

void MapManager::Initialize(StageManager& stageMgr) {
    _stageMgr = &stageMgr;
    _buildTiles.clear();
    for (const Tilemap* tilemap : {canBuildTilemap, leftWallTilemap, rightWallTilemap}) {
        for (const Vec2i& cell : tilemap->cellBounds().Cells()) {
            if (tilemap->HasTile(cell)) _buildTiles.push_back(cell);
        }
    }
}

void MapManager::Start() {
    StartRoutine(BuildNavMeshAfterFirstStep());
}

Task<> MapManager::BuildNavMeshAfterFirstStep() {
    co_await NextFixedStep();
    BuildNavMesh();
}

void MapManager::BuildNavMesh() const {
    const CellBounds ground = groundTilemap->cellBounds();
    surface2D->Build({
        .origin = grid->CellToWorld({0, 0}),
        .cellSize = grid->cellSize,
        .firstCell = ground.min,
        .size = ground.size(),
        .isPassable =
            [this](NavAgentType type, Vec2i cell) {
                // Flying agents ignore colliders, yet they too need a ground tile under them.
                return groundTilemap->HasTile(cell) &&
                       (type == NavAgentType::Flying || !colliderTilemap->HasTile(cell));
            },
    });
}

bool MapManager::TakesTower(TowerTileType type, Vec2i cell, const CellBounds& origin) const {
    // Comes before the occupied test because a moved tower's own cells are still in `_occupied`;
    // otherwise it could not shift by one cell onto part of its old place. The default origin has
    // size zero and so contains nothing.
    if (origin.Contains(cell)) return true;
    if (IsOccupied(cell)) return false;
    if (type == TowerTileType::Wall) return IsLeftWall(cell) || IsRightWall(cell);
    return StandsOnFloor(type) && canBuildTilemap->HasTile(cell);
}

bool MapManager::CanBuild(TowerTileType type, Vec2i pos, Vec2i size, Vec2i originPos, Vec2i originSize) const {
    const CellBounds origin = Footprint(originPos, originSize);
    const auto takesTower = [&](Vec2i cell) { return TakesTower(type, cell, origin); };
    // The cheap cell test runs first, so the route search is spent only on footprints whose cells
    // are all accepted.
    return std::ranges::all_of(Footprint(pos, size).Cells(), takesTower) &&
           CheckPath(type, pos, size, originPos, originSize);
}

bool MapManager::CheckPath(TowerTileType type, Vec2i pos, Vec2i size, Vec2i originPos, Vec2i originSize) const {
    if (type != TowerTileType::Building) return true;

    PathMap pathMap;
    pathMap.Initialize(*groundTilemap);
    const CellBounds origin = Footprint(originPos, originSize);
    for (const Vec2i& cell : _buildTiles) {
        // A build tile without a floor tile belongs to a wall, and blocks the route even if there
        // is ground under it.
        const bool solid = colliderTilemap->HasTile(cell) || !canBuildTilemap->HasTile(cell);
        if (solid && !origin.Contains(cell)) pathMap.SetCollision(cell, true);
    }
    // Blocks the full footprint, while a placed tower blocks just its SolidPart, so this can be
    // stricter than the map afterwards.
    for (const Vec2i& cell : Footprint(pos, size).Cells()) pathMap.SetCollision(cell, true);

    const CellBounds& ground = pathMap.cellBounds();
    // `max` is exclusive: with x from -4 to 5 the middle column is 0, and the top row is `max.y -
    // 1`.
    const int middle = (ground.min.x + ground.max.x) / 2;
    return Astar::SearchPath(pathMap, {middle, ground.min.y}, {middle, ground.max.y - 1}).has_value();
}

std::optional<Vec2i> MapManager::GetEmptyTile(TowerTileType type, Vec2i size) const {
    for (const Vec2i& cell : _buildTiles) {
        if (CanBuild(type, cell, size)) return cell;
    }
    return std::nullopt;
}

bool MapManager::UpdatePreview(TowerTileType type, Vec2i pos, Vec2i size, Vec2i originPos, Vec2i originSize) {
    UpdateCannotBuildPreviewTile(type, originPos, originSize);
    if (!IsKnown(type)) return true;

    const bool leavesRoute = CheckPath(type, pos, size, originPos, originSize);
    bool valid = leavesRoute;
    for (const Vec2i& cell : Footprint(pos, size).Cells()) {
        const bool accepted = leavesRoute && TakesTower(type, cell, Footprint(originPos, originSize));
        previewTilemap->SetTile(cell, accepted ? previewEnableTile : previewTile);
        // No early exit, so that every cell of the footprint gets painted even after one is
        // refused.
        valid = valid && accepted;
    }
    return valid;
}

void MapManager::UpdateCannotBuildPreviewTile(TowerTileType type, Vec2i originPos, Vec2i originSize) {
    ClearPreview();
    if (!IsKnown(type)) return;
    for (const Vec2i& cell : _buildTiles) {
        // Judges single cells only: a yellow cell promises neither room for the whole footprint
        // nor a free route.
        if (TakesTower(type, cell, Footprint(originPos, originSize))) previewTilemap->SetTile(cell, previewYellowTile);
    }
}

void MapManager::UpdateColliderTile() {
    _occupied.clear();
    colliderTilemap->ClearAllTiles();
    for (const Tower* tower : _stageMgr->towerMgr->towerList()) {
        for (const Vec2i& cell : Footprint(tower->cellPos(), tower->size()).Cells()) _occupied.emplace(cell.x, cell.y);
        // The footprint is occupied in full, but only the solid part stops walkers. A 3x3 Building
        // with a 1x1 collider at (4, 2) occupies nine cells and blocks (5, 3).
        for (const Vec2i& cell : SolidPart(tower->data(), tower->cellPos()).Cells())
            colliderTilemap->SetTile(cell, colliderTile);
    }
    // Must come last, as the build reads the collider tiles set above.
    BuildNavMesh();
}

}  // namespace crystalhold
