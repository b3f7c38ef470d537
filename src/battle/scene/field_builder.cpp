/*
 * Builds the field from the constants in `field`: the tilemaps for ground, walls, build areas and
 * previews, and the scenery around them. BuildField puts a grid on the "Map" object, hangs the
 * tilemaps below it and gives MapManager those it works with. The walls' pictures and the scenery
 * are only added to the scene. Cell ranges are given with their last row and column included, and
 * Rows turns them into bounds.
 */
#include "battle/scene/field_builder.h"

#include <fmt/format.h>

#include "battle/map/map_manager.h"
#include "battle/map/tile_grid.h"
#include "battle/templates/template_parts.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_surface.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {
namespace {

using namespace field;

// The parts of the field, from back to front.
constexpr int wildsOrder = orders::scenery;
constexpr int groundOrder = orders::ground;
constexpr int wallOrder = orders::ground + 1;
constexpr int propOrder = orders::ground + 2;

constexpr float fieldWidth = (rightWall + 1 - leftWall) * cellSize;

Tile TileOf(std::string_view path) {
    return {.sprite = AssetLoader::LoadSprite(path), .color = colors::white};
}

Tilemap& AddTilemap(const Grid& grid, std::string name, int order = 0) {
    return grid.object().AddChild(std::move(name)).Add<Tilemap>(grid, order);
}

void Fill(Tilemap& tilemap, const CellBounds& cells, const Tile& tile = {}) {
    for (const Vec2i& cell : cells.Cells()) tilemap.SetTile(cell, tile);
}

// The upper corner of the bounds is exclusive, while the arguments name the last column and row
// that belong. Rows -11 to 9 thus become bounds from -11 to 10, which hold 21 rows.
CellBounds Rows(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    return {{firstColumn, firstRow}, {lastColumn + 1, lastRow + 1}};
}

std::string GroundSprite(Vec2i cell, Random& random) {
    // Alternates like a chessboard. The bit test also works for the negative cells, where a
    // remainder could be -1.
    const int shade = (cell.x + cell.y) & 1;
    // The farther bands are tested first, or the edge rows would swallow them. With a floor from
    // -11 to 9, row 11 is entry, row 10 its edge, row -12 the plaza's edge, and rows -13 to -15
    // plaza.
    if (cell.y > lastFloorRow + 1) return fmt::format("Map/Entry/{}", shade);
    if (cell.y > lastFloorRow) return "Map/EntryEdge";
    if (cell.y < firstFloorRow - 1) return fmt::format("Map/Plaza/{}", shade);
    if (cell.y < firstFloorRow) return "Map/PlazaEdge";

    // About one cell in five has one of three ornaments.
    const int ornament = random.Range(0, 5) == 0 ? random.Range(1, 4) : 0;
    // Each ornament has a sprite for both shades: 0 and 1 are plain, and shade 1 with ornament 3
    // gives 7.
    return fmt::format("Map/Ground/{}", shade + 2 * ornament);
}

Tilemap& AddGround(const Grid& grid) {
    Random random(7);  // Its own, so that the looks of the field take nothing from the game's draws.
    Tilemap& ground = AddTilemap(grid, "Ground", groundOrder);
    // The wall columns are left out. With a fixed seed the ornaments come out alike each time, but
    // they depend on the order in which the cells draw, so another order or an extra draw would
    // move them.
    for (const Vec2i& cell : Rows(leftWall + 1, rightWall - 1, bottomRow, topRow).Cells()) {
        ground.SetTile(cell, TileOf(GroundSprite(cell, random)));
    }
    return ground;
}

void AddWalls(const Grid& grid) {
    Tilemap& walls = AddTilemap(grid, "Walls", wallOrder);
    for (const int column : {leftWall, rightWall}) {
        for (int row = bottomRow; row <= topRow; ++row) {
            walls.SetTile({column, row}, TileOf(fmt::format("Map/Wall/{}", row & 1)));
        }
    }
    // Only the column just inside the left wall is shaded.
    Fill(AddTilemap(grid, "WallShade", wallOrder), Rows(leftWall + 1, leftWall + 1, bottomRow, topRow),
         TileOf("Map/WallShade"));
}

/// An unseen map that marks where towers may stand.
Tilemap& AddBuildArea(const Grid& grid, std::string name, int firstColumn, int lastColumn) {
    Tilemap& area = AddTilemap(grid, std::move(name));
    Fill(area, Rows(firstColumn, lastColumn, firstFloorRow, lastFloorRow));
    area.SetEnabled(false);
    return area;
}

/// Each part of the surroundings has a grid of its own, so that no tree is cut by a wall.
void AddWilds(GameObject& scenery) {
    constexpr float tileSize = 3.84f;
    constexpr int reach = 14;  // Tiles from the field: enough for a screen five times as wide as tall, or the reverse.
    constexpr int tilesAcrossField = 3;

    // A part's cells count from its own origin, so its first tile starts exactly at the field's
    // edge whatever the size of the field's cells.
    const auto add = [&](std::string name, Vec2 origin, const CellBounds& cells, float scale = 1) {
        GameObject& part = scenery.AddChild(std::move(name), origin);
        part.transform().SetLocalScale(scale);
        Fill(AddTilemap(part.Add<Grid>(tileSize), "Wilds", wildsOrder), cells, TileOf("Scenery/Wilds"));
    };
    add("West", {-fieldWidth / 2, 0}, {{-reach, -reach / 2}, {0, reach / 2}});
    // Raised by half a tile against the west side. The extra row at the bottom makes up for the
    // gap this leaves there.
    add("East", {fieldWidth / 2, tileSize / 2}, {{0, -reach / 2 - 1}, {reach, reach / 2}});
    // Shrinks three tiles to the width of the field: 10.24 / (3 * 3.84) is about 0.89. The north
    // and south parts then end flush with the walls.
    const float narrowed = fieldWidth / (tilesAcrossField * tileSize);
    add("North", {-fieldWidth / 2, (topRow + 1) * cellSize}, {{0, 0}, {tilesAcrossField, reach / 2}}, narrowed);
    add("South", {-fieldWidth / 2, bottomRow * cellSize}, {{0, -reach / 2}, {tilesAcrossField, 0}}, narrowed);
}

void AddScenery(GameObject& scenery) {
    const auto prop = [&scenery](std::string name, Vec2 cell) -> GameObject& {
        return scenery.AddChild(std::move(name), cell * cellSize);
    };
    AddWilds(scenery);
    AddSprite(prop("Portal", {0, topRow + 1}), "Scenery/Portal", propOrder);
    AddSprite(prop("Gate", {0, topRow + 1}), "Scenery/Gate", orders::gate);
    AddSprite(prop("Rampart", {0, bottomRow}), "Scenery/Rampart", propOrder);
    // The offsets are in cells: the banners stand at (-4, -14) and (4, -14), each 2.56 units to
    // the side of the nexus.
    for (const Vec2& offset : {Vec2{-4, -1}, Vec2{4, -1}}) {
        AddSequence(prop("Banner", nexus + offset), {.path = "Scenery/Banner", .framePerSec = 6}, orders::standing);
    }
}

}  // namespace

MapManager& BuildField(GameObject& scene) {
    GameObject& root = scene.AddChild("Map");
    // The grid comes first, since the tilemaps are created from it and become children of its
    // object.
    auto& grid = root.Add<Grid>(cellSize);
    root.Add<TileGrid>();

    auto& map = root.Add<MapManager>();
    map.grid = &grid;
    map.surface2D = &root.Add<NavSurface>();
    map.groundTilemap = &AddGround(grid);
    // The three build areas share the floor's rows but no column: the floor takes -7 to 6, and the
    // walls take -8 and 7.
    map.canBuildTilemap = &AddBuildArea(grid, "Floor", leftWall + 1, rightWall - 1);
    map.leftWallTilemap = &AddBuildArea(grid, "LeftWall", leftWall, leftWall);
    map.rightWallTilemap = &AddBuildArea(grid, "RightWall", rightWall, rightWall);
    // The obstacle and preview maps get no tiles here.
    map.colliderTilemap = &AddTilemap(grid, "Obstacles");
    map.previewTilemap = &AddTilemap(grid, "Preview", orders::preview - 1);
    map.previewTile = TileOf("Map/Preview/Blocked");
    map.previewEnableTile = TileOf("Map/Preview/Valid");
    map.previewYellowTile = TileOf("Map/Preview/Open");

    AddWalls(grid);
    AddScenery(scene.AddChild("Scenery"));
    return map;
}

}  // namespace crystalhold
