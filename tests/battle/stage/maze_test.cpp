/*
 * Checks that monsters find their way through mazes of towers without jamming, stacking or walking
 * through walls. The fixture replaces the character table, adds a slow monster and begins the
 * stage; the tests then lay barriers, spawn monsters and let time run. PassRow does most of the
 * judging: it waits until a crowd is below a row while watching the walkers against the collider
 * map. Fliers, goal triggers, moved towers and units caught under a new tower are covered too.
 */
#include <algorithm>

#include "battle/battle_test.h"
#include "battle/map/map_manager.h"
#include "battle/stage/enemy_goal_trigger.h"
#include "battle/stage/tower_manager.h"

namespace crystalhold {
namespace {

/// A building of two cells by two that leaves monsters alone.
constexpr int block = 13;

/// A boss that walks as if it were slowed.
constexpr int crawler = 3;

class MazeTest : public BattleTest {
protected:
    MazeTest() {
        // The million hit points let the nexus outlast eighty attackers; if it fell, the stage
        // would end and the monsters would stand still.
        tables["Character"] = R"([{"keyIndex":0,"hp":200},{"keyIndex":1,"hp":1000000}])";
        AddRows("Monster", R"({"keyIndex":3,"resource":"Ogre","hp":1,"speed":0.4,"attackSpd":1,"attackRange":1})");
        Begin();
    }

    /// Twelve cells of wall, which leave a gap of two.
    static void BuildBarrier(int firstColumn, int row) {
        // On a floor of columns -7 to 6, a first column of -7 fills up to 4 and leaves 5 and 6
        // open, while -6 leaves one cell free at each end.
        for (int i = 0; i < 6; ++i) Build(block, {firstColumn + 2 * i, row});
    }

    static std::vector<MonsterUnit*> SpawnCrowd(int monsterId, int count) {
        std::vector<MonsterUnit*> crowd;
        // Columns repeat from -6 to 6, so a crowd larger than 13 starts with monsters on the same
        // spot and has to spread by itself.
        for (int i = 0; i < count; ++i) crowd.push_back(&Spawn(monsterId, {static_cast<float>(i % 13 - 6), 11}));
        return crowd;
    }

    /// Runs until all are below the row. Fails the test when a walker is ever inside a tower.
    bool PassRow(const std::vector<MonsterUnit*>& crowd, float row, float seconds) {
        return RunUntil(
            [&] {
                for (const MonsterUnit* monster : crowd) {
                    const bool inside = stage().mapMgr->colliderTilemap->HasTile(glm::floor(CellOf(*monster)));
                    // The exception leaves RunUntil at once and is reported by the test framework
                    // as a failure. Other monsters are exempt, as fliers do cross towers.
                    if (inside && monster->monsterId() == walker) throw std::runtime_error("A walker is in a tower");
                }
                return std::ranges::all_of(crowd, [row](const MonsterUnit* m) { return CellOf(*m).y < row; });
            },
            seconds);
    }
};

TEST_F(MazeTest, ACrowdWindsThroughGapsOfOneCellAndSpreadsRoundTheNexus) {
    BuildBarrier(-6, 6);
    BuildBarrier(-7, 3);
    BuildBarrier(-5, 0);
    // The barrier above leaves columns -7 and -6 open; this block takes -6 and narrows the way to
    // one cell.
    Build(block, {-6, -2});
    const auto crowd = SpawnCrowd(walker, 80);

    ASSERT_TRUE(PassRow(crowd, -7, 30));
    RunFor(3);

    EXPECT_LT(nexus().hp, nexus().maxHp);
    const auto isStacked = [&crowd](const MonsterUnit* a) {
        return std::ranges::any_of(
            crowd, [a](const MonsterUnit* b) { return a != b && glm::distance(CellOf(*a), CellOf(*b)) < 0.15f; });
    };
    EXPECT_LT(std::ranges::count_if(crowd, isStacked), 8);
}

TEST_F(MazeTest, LargeSlowMonstersDoNotJamAGap) {
    BuildBarrier(-6, 6);
    BuildBarrier(-7, 3);

    EXPECT_TRUE(PassRow(SpawnCrowd(crawler, 12), 2, 70)) << "one alone takes 47 seconds";
}

TEST_F(MazeTest, AGoalTriggerAnnouncesEachMonsterOnceAndNobodyElse) {
    GameObject& goal = GameObject::Create("Goal");
    goal.transform().SetPosition(hero().GetPosition());
    goal.Add<BoxCollider>(Vec2{20, 1}).SetMask(allLayers);
    // Shared with the handler, because the goal can outlast this function's local variables.
    const auto entered = std::make_shared<std::vector<MonsterUnit*>>();
    goal.Add<EnemyGoalTrigger>().OnEnter.Bind([entered](MonsterUnit& monster) { entered->push_back(&monster); });
    MonsterUnit& monster = Spawn(flier, {5, -5});

    RunFor(3);

    EXPECT_EQ(*entered, std::vector{&monster});
}

TEST_F(MazeTest, FliersCrossTowersInAStraightLine) {
    BuildBarrier(-7, 3);
    const MonsterUnit& bat = Spawn(flier, {0, 8});

    RunFor(2);

    // The barrier's gap is at columns 5 and 6, so a bat still at column 0 after eight rows did not
    // go round.
    EXPECT_NEAR(CellOf(bat).x, 0, 0.1f);
    EXPECT_NEAR(CellOf(bat).y, 0, 0.3f);
}

TEST_F(MazeTest, MonstersTurnAtOnceWhenTheGapMoves) {
    BuildBarrier(-7, 0);
    MonsterUnit& monster = Spawn(walker, {0, 8});
    RunFor(0.5f);
    const float before = CellOf(monster).x;
    ASSERT_GT(before, 0.5f);

    ASSERT_TRUE(stage().towerMgr->MoveTower(*stage().towerMgr->GetTowerByCellPos({-7, 0}), {5, 0}));
    // The collider map has to be brought up to date after the move, since it is what tells walkers
    // where the gap is. The gap is now at columns -7 and -6, so the monster must turn left.
    stage().mapMgr->UpdateColliderTile();
    RunFor(0.25f);

    EXPECT_LT(CellOf(monster).x, before - 0.4f);
    EXPECT_TRUE(PassRow({&monster}, -10, 8));
}

TEST_F(MazeTest, UnitsThatAreBuiltOverOrSpawnedOffTheGroundStepOntoIt) {
    MonsterUnit& buried = Spawn(walker, {3, 3});
    MonsterUnit& outside = Spawn(walker, {-7.8f, 11.5f});
    Build(block, {2, 2});
    const Vec2i heroCell = glm::floor(CellOf(hero()));
    // The block covers two by two cells from its lower left, so starting one cell down and left
    // puts its upper right cell on the hero.
    Build(block, heroCell - 1);
    // Three frames are all the time there is to step out: PassRow throws if the buried walker is
    // still inside at its first look.
    RunFrames(3);

    EXPECT_FALSE(stage().mapMgr->colliderTilemap->HasTile(glm::floor(CellOf(hero()))));
    EXPECT_TRUE(PassRow({&buried, &outside}, -10, 8));
}

}  // namespace
}  // namespace crystalhold
