/*
 * Runs navigation agents over small maps drawn as text and checks where they end up. A test builds
 * a map on the fixture's surface, spawns agents, gives them orders, advances the engine's time and
 * compares positions in cells. SetDestination, Move and Warp take world units, so cell coordinates
 * are multiplied by cellSize on the way in and divided by it on the way out. Building again on the
 * same surface replaces the map under agents that are already walking.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/navigation/nav_surface.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

constexpr float cellSize = 0.64f;

/// Positions in these tests count cells from the bottom left of the map.
class NavAgentTest : public EngineTest {
protected:
    /// The top row comes first; '#' blocks walkers.
    void Build(const std::vector<std::string>& rows, Vec2 originCell = {0, 0}) {
        surface.Build({.origin = originCell * cellSize,
                       .cellSize = cellSize,
                       .size = {rows.front().size(), rows.size()},
                       .isPassable = [&](NavAgentType type, Vec2i cell) {
                           // Row 0 of the text is the top of the map while cell.y counts up from
                           // the bottom, so the index is flipped: with 4 rows, cell.y 0 reads
                           // rows[3]. Fliers pass before the text is looked at.
                           return type == NavAgentType::Flying || rows[rows.size() - 1 - cell.y][cell.x] != '#';
                       }});
    }

    // Whole numbers are cell corners and halves are centres, so {0.5f, 0.5f} is the middle of the
    // bottom left cell.
    static NavAgent& Spawn(Vec2 cell) {
        auto& agent = GameObject::Create("agent").Add<NavAgent>();
        agent.transform().SetPosition(cell * cellSize);
        agent.SetSpeed(2);
        return agent;
    }

    static Vec2 CellOf(const NavAgent& agent) { return agent.transform().position() / cellSize; }

    static testing::AssertionResult IsAt(const NavAgent& agent, Vec2 cell) {
        const Vec2 actual = CellOf(agent);
        // The tolerance is in cells: 0.05 of a cell is 0.032 world units.
        return testing::AssertionResult(glm::distance(actual, cell) < 0.05f) << "at " << actual.x << ", " << actual.y;
    }

    NavSurface& surface = GameObject::Create("surface").Add<NavSurface>();
};

TEST_F(NavAgentTest, WalksAtItsSpeedAndHaltsWhenStoppedOrDisabled) {
    NavAgent& agent = Spawn({0.5f, 0.5f});
    // The surface exists but has no map yet, so the order must be refused.
    EXPECT_FALSE(agent.SetDestination({5, 0.32f}));
    Build({"............"});
    ASSERT_TRUE(agent.SetDestination({7, 0.32f}));
    RunFor(1);
    EXPECT_NEAR(agent.transform().position().x, 0.32f + 2, 0.15f);

    const Vec2 halted = CellOf(agent);
    agent.Stop();
    RunFor(0.5f);
    EXPECT_TRUE(IsAt(agent, halted));

    agent.SetDestination({7, 0.32f});
    // Disabling drops the order just given: once enabled again, the agent must stay where it
    // halted.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    agent.SetEnabled(true);
    RunFor(0.5f);
    EXPECT_TRUE(IsAt(agent, halted));
}

TEST_F(NavAgentTest, ADiagonalGapStopsWalkersAtTheNearestPointAndFliersCross) {
    Build({"....",  //
           "##..",  //
           "..##",  //
           "...."});
    NavAgent& walker = Spawn({3.5f, 3.5f});
    NavAgent& flier = Spawn({3.5f, 3.5f});
    flier.SetType(NavAgentType::Flying);
    for (NavAgent* agent : {&walker, &flier}) agent->SetDestination(Vec2{3, 0.5f} * cellSize);
    RunFor(3);
    // The two open halves touch only at the corner (2, 2), which walkers can't squeeze through.
    // The wall's top is at y 2, and the walker stops a quarter cell above it.
    EXPECT_TRUE(IsAt(walker, {3, 2.25f}));
    EXPECT_TRUE(IsAt(flier, {3, 0.5f}));
}

TEST_F(NavAgentTest, MoveSlidesAlongWallsAndWarpCrossesThem) {
    Build({"....", "####", "...."});
    NavAgent& agent = Spawn({0.5f, 0.5f});
    agent.Move(Vec2{1, 2} * cellSize);
    // The wall starts at y 1, so the upward part ends at 0.75 while the sideways part is kept in
    // full.
    EXPECT_TRUE(IsAt(agent, {1.5f, 0.75f}));
    agent.Warp(Vec2{2, 40} * cellSize);
    EXPECT_TRUE(IsAt(agent, {2, 2.75f}));
}

TEST_F(NavAgentTest, ARebuildReroutesAgentsAndMovesThoseBuiltOver) {
    Build({".....", ".....", ".###.", ".....", "....."});
    NavAgent& walker = Spawn({0.5f, 4.5f});
    NavAgent& builtOver = Spawn({2.5f, 0.9f});
    walker.SetDestination(Vec2{0.5f, 0.5f} * cellSize);
    RunFor(0.3f);

    // Closes the left column the walker was heading down, leaving the right one, and blocks the
    // cell under builtOver. No new destination is given, so the walker must reroute by itself.
    Build({".....", ".....", "####.", ".....", ".###."});
    RunFrames(2);
    EXPECT_TRUE(IsAt(builtOver, {2.5f, 1.25f}));
    EXPECT_TRUE(RunUntil([&] { return CellOf(walker).x > 4; }, 2));
    RunFor(4);
    EXPECT_TRUE(IsAt(walker, {0.5f, 0.5f}));

    surface.object().Destroy();
    RunFrames();
    EXPECT_FALSE(walker.isOnNavMesh());
}

TEST_F(NavAgentTest, ARebuildThatLeavesTheFliersCellsAloneStillCarriesThemAndAMovedGridIsBuiltAnew) {
    Build({"....", "####", "...."});
    NavAgent& flier = Spawn({0.5f, 0.5f});
    flier.SetType(NavAgentType::Flying);
    Build({"....", "###.", "...."});
    flier.SetDestination(Vec2{3.5f, 2.5f} * cellSize);
    RunFor(3);
    EXPECT_TRUE(IsAt(flier, {3.5f, 2.5f}));

    // The same cells, ten to the right: a mesh left where it was would hold the flier back at its edge.
    Build({"....", "###.", "...."}, {10, 0});
    flier.Warp(Vec2{11.5f, 0.5f} * cellSize);
    EXPECT_TRUE(IsAt(flier, {11.5f, 0.5f}));
}

TEST_F(NavAgentTest, ACrowdFromOneSpotPassesAGapOfOneCellWithoutStacking) {
    std::vector<std::string> rows(16, "...........");
    // Text row 6 of 16 is cell row 9, so an agent with y below 9 is through the gap.
    rows[6] = "#####.#####";
    Build(rows);
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 200; ++i) {
        crowd.push_back(&Spawn({2, 14}));
        crowd.back()->SetDestination(Vec2{5.5f, 3} * cellSize);
    }
    EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(crowd, [](auto* a) { return CellOf(*a).y < 9; }); }, 30));

    RunFor(3);
    float closest = 1;
    for (const NavAgent* a : crowd) {
        for (const NavAgent* b : crowd) {
            // Converted back to world units, the unit of the 0.03 limit below.
            if (a != b) closest = std::min(closest, glm::distance(CellOf(*a), CellOf(*b)) * cellSize);
        }
    }
    EXPECT_GT(closest, 0.03f);
}

TEST_F(NavAgentTest, AnAgentWithoutAvoidanceIsNotPushed) {
    Build({".....", ".....", "....."});
    NavAgent& hero = Spawn({2.5f, 1.5f});
    hero.SetAvoidance(false);
    // Starts a tenth of a cell to the right of hero, so avoidance has to push this one further
    // right.
    const NavAgent& other = Spawn({2.6f, 1.5f});
    RunFor(2);
    EXPECT_TRUE(IsAt(hero, {2.5f, 1.5f}));
    EXPECT_GT(CellOf(other).x, 2.9f);
}

}  // namespace
}  // namespace crystalhold
