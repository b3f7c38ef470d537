/*
 * Checks where towers may stand, which of their cells block the way, how the build preview is
 * painted and how the path search answers. The fixture begins a stage, Build places towers by id,
 * and the tests then put questions to the shared map manager about cells and sizes. CanBuild and
 * UpdatePreview also take an old position and size, for a tower that is being moved. The path
 * search is tested on a small map of its own, without a stage.
 */
#include <gmock/gmock.h>

#include "battle/battle_test.h"
#include "battle/map/astar.h"
#include "battle/map/map_manager.h"

namespace crystalhold {
namespace {

using enum TowerTileType;

constexpr int minigun = 0;
constexpr int blade = 2;
constexpr int spike = 4;
constexpr int missile = 5;

class MapTest : public BattleTest {
protected:
    MapTest() { Begin(); }

    static MapManager& map() { return *stage().mapMgr; }

    // Gives nullptr for a cell without a tile, so that an unpainted cell can be compared like a
    // painted one.
    static const Sprite* PaintAt(Vec2i cell) {
        const Tile* tile = map().previewTilemap->GetTile(cell);
        return tile != nullptr ? tile->sprite : nullptr;
    }
};

TEST_F(MapTest, EachTypeStandsOnlyOnItsOwnFreeCells) {
    // This tower covers 4 by 2 cells, columns 2 to 5 and rows 4 to 5, so the building tried at {5,
    // 5} overlaps it in a single cell.
    Build(spike, {2, 4});
    const struct {
        const char* what;
        TowerTileType type;
        Vec2i pos;
        Vec2i size;
        bool fits;
    } cases[] = {
        {"the floor's lower left", Building, {-7, -11}, {2, 2}, true},
        {"the floor's upper right", Floor, {5, 8}, {2, 2}, true},
        {"into the entry", Building, {0, 9}, {2, 2}, false},
        {"into the plaza", Mix, {0, -12}, {3, 3}, false},
        {"a floor tower on a wall", Floor, {6, 0}, {2, 2}, false},
        {"the left wall", Wall, {-8, 0}, {1, 2}, true},
        {"the right wall", Wall, {7, -11}, {1, 2}, true},
        {"a wall tower on the floor", Wall, {-7, 0}, {1, 2}, false},
        {"on the corner of a flat tower", Building, {5, 5}, {2, 2}, false},
        {"an unknown type", static_cast<TowerTileType>(9), {0, 0}, {1, 1}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(map().CanBuild(c.type, c.pos, c.size), c.fits) << c.what;

    EXPECT_TRUE(map().CanBuild(Floor, {3, 5}, {4, 2}, {2, 4}, {4, 2})) << "over its own old cells";
    EXPECT_EQ(map().GetEmptyTile(Wall, {1, 2}), Vec2i(-8, -11));
    // Each wall is one column wide, so nothing two cells wide finds a place on it.
    EXPECT_EQ(map().GetEmptyTile(Wall, {2, 2}), std::nullopt);
}

TEST_F(MapTest, NoBuildingMayCloseTheLastGap) {
    Build(minigun, {-7, 0});
    // Each minigun covers 6 by 2 cells. Columns -7 to -2 and 1 to 6 are shut, which leaves columns
    // -1 and 0 as the gap.
    Build(minigun, {1, 0});

    EXPECT_FALSE(map().CanBuild(Building, {-1, 0}, {2, 2}));
    EXPECT_TRUE(map().CanBuild(Floor, {-1, 0}, {2, 2}));
    EXPECT_FALSE(map().CanBuild(Building, {-1, 2}, {2, 2})) << "it would leave only diagonal gaps";
    EXPECT_TRUE(map().CanBuild(Building, {0, 2}, {2, 2})) << "a gap of one cell";
    // The right tower moves to columns -1 to 4, which shuts the old gap but frees columns 5 and 6.
    EXPECT_TRUE(map().CanBuild(Building, {-1, 0}, {6, 2}, {1, 0}, {6, 2})) << "moving opens the cells left behind";
}

TEST_F(MapTest, AMixTowerBlocksOnlyItsCore) {
    Build(blade, {0, 0});

    EXPECT_EQ(map().colliderTilemap->cellBounds().Cells(), std::vector{Vec2i(1, 1)});
    EXPECT_TRUE(map().IsOccupied({2, 2}));
    // A core of one cell cannot be centred in two by two; the offset of half a cell goes up to 1,
    // so {4, 4} gives {5, 5}.
    const TowerStaticData even{.row = 2, .column = 2, .c_row = 1, .c_col = 1, .tileType = Mix};
    EXPECT_EQ(SolidPart(even, {4, 4}).Cells(), std::vector{Vec2i(5, 5)});
}

TEST_F(MapTest, ThePreviewShowsWhichCellsAreInTheWay) {
    Build(minigun, {-7, 0});
    Build(minigun, {1, 0});
    Build(missile, {4, 5});

    EXPECT_FALSE(map().UpdatePreview(Building, {3, 4}, {2, 2}));
    EXPECT_EQ(PaintAt({4, 5}), map().previewTile.sprite);
    EXPECT_EQ(PaintAt({3, 4}), map().previewEnableTile.sprite);
    EXPECT_EQ(PaintAt({0, -5}), map().previewYellowTile.sprite);
    // Part of the missile tower but outside the previewed square, so it gets no paint, unlike the
    // overlapped {4, 5}.
    EXPECT_EQ(PaintAt({5, 6}), nullptr);
    EXPECT_EQ(PaintAt({-8, 5}), nullptr);

    EXPECT_FALSE(map().UpdatePreview(Building, {-1, 0}, {2, 2}));
    EXPECT_EQ(PaintAt({-1, 0}), map().previewTile.sprite) << "free, but it would close the gap";
    EXPECT_EQ(PaintAt({3, 4}), map().previewYellowTile.sprite);

    // The missile tower's own cell {4, 5} no longer counts as taken when that tower is the one
    // moving.
    EXPECT_TRUE(map().UpdatePreview(Building, {3, 4}, {2, 2}, {4, 5}, {2, 2}));
}

TEST(AstarTest, FindsTheShortestRouteFromABlockedStartButNotToABlockedEnd) {
    PathMap map;
    map.Initialize(CellBounds{{-1, 0}, {2, 3}});
    for (const Vec2i& cell : {Vec2i{0, 0}, Vec2i{0, 1}, Vec2i{-1, 1}}) map.SetCollision(cell, true);

    // The left side is shut at {-1, 1}, so the route goes round by column 1. It holds both ends
    // and takes no diagonal, such as {1, 1} to {0, 2}.
    EXPECT_THAT(Astar::SearchPath(map, {0, 0}, {0, 2}).value().path,
                testing::ElementsAre(Vec2i(0, 0), Vec2i(1, 0), Vec2i(1, 1), Vec2i(1, 2), Vec2i(0, 2)));
    // Equal ends count as found, with an empty path, unlike the two searches below, which give no
    // result at all.
    EXPECT_THAT(Astar::SearchPath(map, {1, 1}, {1, 1}).value().path, testing::IsEmpty());
    EXPECT_FALSE(Astar::SearchPath(map, {0, 2}, {0, 0}));
    EXPECT_FALSE(Astar::SearchPath(map, {5, 5}, {0, 2}));
}

}  // namespace
}  // namespace crystalhold
