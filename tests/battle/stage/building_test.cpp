/*
 * Plays the building of towers with a finger on the real battle scene: dragging or tapping from
 * the inventory bar, and lifting a standing tower with a long press. Each test starts with the log
 * tower waiting on the bar and the time running. The tests then press, move and release at places
 * given in cells, and look at the tower list, the tilemaps, the inventory and the time scale. A
 * level-up choice or the end of the stage can cut a gesture short, and several tests check that
 * nothing of it lives on.
 */
#include "battle/battle_test.h"
#include "battle/map/map_manager.h"
#include "battle/screen/battle_ui_root.h"
#include "battle/stage/tower_control_manager.h"
#include "battle/stage/tower_manager.h"
#include "engine/core/time.h"
#include "engine/ui/inspection.h"

namespace crystalhold {
namespace {

// Their ids are also their places on the inventory bar.
constexpr int logTower = 1;
constexpr int flameTower = 3;

class BuildingTest : public BattleTest {
protected:
    // The rows have to be added before `Begin`, which installs the tables. Each row's key equals
    // its tower's id, which lets `Take` use the id as the upgrade's key.
    void SetUp() override {
        AddRows("TowerUpgrade", R"({"keyIndex":1,"upgradeType":0,"ability":0,"towerId":1},
                                   {"keyIndex":3,"upgradeType":0,"ability":0,"towerId":3})");
        Begin();
        Take(logTower);
    }

    /// Through the open level-up choice.
    void Take(int towerId) {
        // A choice that is already open is used up, so a test can also call this to close the
        // cards.
        if (!stage().ui->levelUpUI().isOpened()) stage().StartUpgrade(1);
        const BattleUpgrade upgrade(towerId, 0);
        stage().SelectLevelUpItem(&upgrade);
        RunFrames(2);
    }

    /// Ends with the tower's lower left cell at (2, 3).
    Tower& DragLogOut() {
        // The tower covers three cells by two, and its lower left cell lies one to the left of the
        // finger's cell and one above it: (3, 2) gives (2, 3). The log tower must be waiting on
        // the bar.
        Drag(PixelOf("Inventory1"), PixelOf(Vec2{3.5f, 2.5f}));
        return *towers().at(0);
    }

    // Leaves the finger down, so the caller decides how the press ends.
    void HoldOn(Vec2 cell, float seconds) {
        Press(PixelOf(cell));
        RunFor(seconds);
    }

    static const std::vector<Handle<Tower>>& towers() { return stage().towerMgr->towerList(); }
    static bool IsWaiting(int towerId) { return stage().player().inventory.TowerExists(towerId); }
    static bool IsPreviewing() { return stage().preview().previewOn; }
    static bool ShowsGauge() { return stage().towerControllMgr->touchGaugeUI->activeSelf(); }
};

TEST_F(BuildingTest, DraggingFromTheBarHoldsTheTimeAndBuildsAboveTheFinger) {
    // A speed other than the normal one shows that the drop gives back the player's own speed and
    // not simply 1.
    stage().SetGameSpeed(GameSpeed::Fast);
    const Vec2 heroPosition = hero().GetPosition();
    Press(PixelOf("Inventory1"));
    MoveTo(PixelOf(Vec2{3.5f, 2.5f}));
    RunFrames(2);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(FindControl("Inventory1"));
    EXPECT_TRUE(stage().mapMgr->previewTilemap->HasTile({2, 3}));

    Release();
    RunFrames(5);

    ASSERT_EQ(towers().size(), 1);
    EXPECT_EQ(towers()[0]->cellPos(), Vec2i(2, 3));
    EXPECT_EQ(towers()[0]->GetPosition(), WorldOf({3.5f, 4}));
    EXPECT_FALSE(IsWaiting(logTower));
    EXPECT_EQ(Time::timeScale(), 2);
    EXPECT_TRUE(FindControl("Inventory1"));
    EXPECT_FALSE(stage().mapMgr->previewTilemap->HasTile({2, 3}));
    // The drag must not have steered the hero too.
    EXPECT_EQ(hero().GetPosition(), heroPosition);
}

TEST_F(BuildingTest, ATapOnTheBarWaitsForASecondTapOnTheMap) {
    Tap(PixelOf("Inventory1"));
    RunFor(0.5f);
    ASSERT_TRUE(IsPreviewing());

    Tap(PixelOf(Vec2{-3.5f, -5.5f}));

    ASSERT_EQ(towers().size(), 1);
    EXPECT_EQ(towers()[0]->cellPos(), Vec2i(-5, -5));
}

TEST_F(BuildingTest, ATowerDroppedWhereItDoesNotFitKeepsWaiting) {
    // The finger's cell (6, 2) would put the tower on columns 5 to 7, too far to the right to fit.
    Drag(PixelOf("Inventory1"), PixelOf(Vec2{6.5f, 2.5f}));

    EXPECT_TRUE(towers().empty());
    EXPECT_TRUE(IsWaiting(logTower));
    EXPECT_EQ(Time::timeScale(), 1);
}

// On the left edge the picture is mirrored, and a move to the right edge must turn it back.
TEST_F(BuildingTest, AWallTowerFacesTheFieldWhereverItIsPut) {
    Take(flameTower);
    Drag(PixelOf("Inventory3"), PixelOf(Vec2{-7.5f, 0.5f}));
    ASSERT_EQ(towers().size(), 1);
    EXPECT_EQ(towers()[0]->transform().localScale().x, -1);

    ASSERT_TRUE(stage().towerMgr->MoveTower(*towers()[0], {7, 0}));
    EXPECT_EQ(towers()[0]->transform().localScale().x, 1);
}

TEST_F(BuildingTest, ALongPressLiftsATowerAndMovesItWithTheFinger) {
    const Tower& tower = DragLogOut();
    // The press is on the tower's lower left cell. The gauge shows at 0.5 seconds, and by 0.7 the
    // tower is lifted.
    HoldOn({2.5f, 3.5f}, 0.5f);
    EXPECT_TRUE(ShowsGauge());
    EXPECT_FALSE(IsPreviewing());
    RunFor(0.2f);
    EXPECT_FALSE(ShowsGauge());
    ASSERT_TRUE(IsPreviewing());

    MoveTo(PixelOf(Vec2{4, 3}));
    Release();

    // The new place covers columns 3 to 5 and rows 4 to 5, which shares (3, 4) and (4, 4) with the
    // old one. The tower's own cells must not count as taken.
    EXPECT_EQ(tower.cellPos(), Vec2i(3, 4)) << "over some of its own old cells";
    EXPECT_FALSE(stage().mapMgr->IsOccupied({2, 3}));
    EXPECT_TRUE(stage().mapMgr->colliderTilemap->HasTile({5, 5}));
}

TEST_F(BuildingTest, ALongPressEndsWithALiftedOrSlidingFingerOrALevelUp) {
    DragLogOut();
    // The slide ends at x = 4.3, still on the tower, so the movement alone must end the press. The
    // level-up comes last because its cards stay open and would block the presses of the other
    // cases.
    const std::function<void()> interruptions[] = {
        [this] { Release(); },
        [this] { MoveTo(PixelOf(Vec2{4.3f, 3.5f})); },
        [] { stage().StartUpgrade(1); },
    };
    for (const auto& interrupt : interruptions) {
        // Long enough for the gauge to show and too short for the lift.
        HoldOn({2.5f, 3.5f}, 0.4f);
        ASSERT_TRUE(ShowsGauge());
        interrupt();
        RunFor(1);
        EXPECT_FALSE(IsPreviewing());
        EXPECT_FALSE(ShowsGauge());
        Release();
    }

    HoldOn({2.5f, 3.5f}, 1);
    EXPECT_FALSE(IsPreviewing()) << "the tower lies behind the cards";
}

TEST_F(BuildingTest, APressThatOutlastsALevelUpOrTheEndStartsNoPreview) {
    Press(PixelOf("Inventory1"));
    stage().StartUpgrade(1);
    MoveTo(PixelOf(Vec2{3.5f, 2.5f}));
    Release();
    EXPECT_TRUE(towers().empty());
    EXPECT_EQ(Time::timeScale(), 0) << "the cards are still open";

    // Uses the choice still open from above, which closes the cards and lets the log tower be
    // dragged out.
    Take(flameTower);
    DragLogOut();
    HoldOn({2.5f, 3.5f}, 0.4f);
    stage().FailStage();
    RunFor(1);
    EXPECT_FALSE(IsPreviewing());
}

TEST_F(BuildingTest, AMovedTowerThatDoesNotFitWaitsAgainOnlyIfItIsOfTheDeck) {
    const int instanceId = DragLogOut().instanceId();
    // Tower 5 is the first one outside the deck, and `Build` puts it on the map without the bar.
    Build(5, {-5, -5});
    for (const Vec2& cell : {Vec2{2.5f, 3.5f}, Vec2{-4.5f, -4.5f}}) {
        HoldOn(cell, 0.7f);
        MoveTo(PixelOf(Vec2{0, 10}));
        Release();
    }

    EXPECT_TRUE(towers().empty());
    EXPECT_FALSE(stage().mapMgr->IsOccupied({2, 3}));
    EXPECT_FALSE(IsWaiting(5));
    // The same instance comes back from the bar, not a new tower of the same kind.
    EXPECT_EQ(DragLogOut().instanceId(), instanceId);
}

}  // namespace
}  // namespace crystalhold
