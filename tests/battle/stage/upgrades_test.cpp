/*
 * Checks which upgrades are offered, how often, and how the choices at a level-up open, hold the
 * time and take effect. The first fixture draws offers thousands of times and compares shares with
 * the expected odds, so its tolerances allow for chance. The second hands choices straight to the
 * stage and watches the panel, the time scale and the levels. In both, table rows, settings and
 * talents are set before Begin, while Hold and Choose change what the player has afterwards.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "battle/battle_test.h"
#include "battle/screen/battle_ui_root.h"
#include "battle/stage/upgrade_selector.h"
#include "engine/core/time.h"
#include "foundation/links/battle_controls.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;

constexpr int draws = 4000;

class UpgradeDrawTest : public BattleTest {
protected:
    /// For each upgrade, the share of the offers that hold it, or that begin with it.
    static std::map<int, double> Shares(bool firstOnly = false) {
        std::map<int, double> shares;
        for (int i = 0; i < draws; ++i) {
            for (const BattleUpgrade& offered : UpgradeSelector::GetRandomUpgrade(stage().player())) {
                // Each offer adds 1/4000 for a card it holds, so an upgrade found in every offer
                // ends at 1, up to rounding.
                shares[offered.data->keyIndex] += 1.0 / draws;
                if (firstOnly) break;
            }
        }
        return shares;
    }

    // With 4000 draws, an upgrade that may be offered is all but certain to turn up, so one that
    // is absent can be taken as ruled out.
    static std::set<int> Offered() {
        std::set<int> ids;
        for (const auto& [id, share] : Shares()) ids.insert(id);
        return ids;
    }
};

TEST_F(UpgradeDrawTest, OffersOnlyWhatThePlayerMayStillTake) {
    AddRows("TowerUpgrade", R"(
        {"keyIndex":0,"towerId":0,"isRepeatable":0},
        {"keyIndex":1,"towerId":1,"isRepeatable":1},
        {"keyIndex":2,"towerId":2,"preUpgrade":0},
        {"keyIndex":3,"towerId":3,"unlockLevel":2},
        {"keyIndex":4,"towerId":9},
        {"keyIndex":5,"upgradeType":1,"ability":3},
        {"keyIndex":6,"upgradeType":2,"ability":7})");
    Begin();
    // Rows 5 and 6, for the hero and the nexus, stay out while no upgrade is held. Row 2 waits for
    // row 0, and row 3 for level 2.
    EXPECT_THAT(Offered(), ElementsAre(0, 1));

    Hold(0);
    Hold(1);
    // Row 0 is used up after one take, while isRepeatable 1 allows row 1 a second one; the next
    // Hold exhausts that as well.
    EXPECT_THAT(Offered(), ElementsAre(1, 2, 5, 6));

    Hold(1);
    EXPECT_THAT(Offered(), ElementsAre(2, 5, 6));
    // A single draw can be compared with 3 only because no other row qualifies for this call.
    EXPECT_EQ(UpgradeSelector::GetRandomTowerUpgrade(stage().player()).value().data->keyIndex, 3) << "at any level";
}

TEST_F(UpgradeDrawTest, AnOfferHasOneCardForEachTowerTheHeroAndTheNexus) {
    AddRows("TowerUpgrade", R"(
        {"keyIndex":0,"towerId":0,"ability":1,"isRepeatable":9}, {"keyIndex":1,"towerId":0,"ability":2,"isRepeatable":9},
        {"keyIndex":2,"upgradeType":1,"ability":3,"isRepeatable":9}, {"keyIndex":3,"upgradeType":1,"isRepeatable":9},
        {"keyIndex":4,"upgradeType":2,"ability":7,"isRepeatable":9}, {"keyIndex":5,"upgradeType":2,"isRepeatable":9})");
    Begin();
    Hold(0);

    auto shares = Shares();
    // Rows 0 and 1 share the tower's card, 2 and 3 the hero's, 4 and 5 the nexus's. A sum of 1 for
    // a pair means that each offer holds exactly one of the two.
    for (const int id : {0, 2, 4}) EXPECT_NEAR(shares[id] + shares[id + 1], 1, 1e-6) << id;
    shares = Shares(true);
    // The tower's card leads in 8 of 10 offers and the hero's in 1, which leaves 1 for the
    // nexus's.
    EXPECT_NEAR(shares[0] + shares[1], 0.8, 0.03);
    EXPECT_NEAR(shares[2] + shares[3], 0.1, 0.03);
    EXPECT_FALSE(UpgradeSelector::CanAddRandomTower(stage().player()));
}

TEST_F(UpgradeDrawTest, GradesWeighAmongThosePresentAtFirstAndRegardlessOfThemLater) {
    AddRows("TowerUpgrade", R"({"keyIndex":0,"towerId":0,"grade":1},{"keyIndex":1,"towerId":0,"grade":2})");
    Begin();
    auto shares = Shares();
    // Grade 0 takes 0.6 of the full weight, and grades 1 and 2 share the other 0.4 as 0.3 and 0.1.
    // With grade 0 absent, 0.3 / 0.4 gives 0.75.
    EXPECT_NEAR(shares[0], 0.75, 0.03);
    EXPECT_NEAR(shares[1], 0.25, 0.03);

    // Each of the three turns now draws the empty grade 0 six times in ten.
    Hold(0);
    shares = Shares();
    // The offer is empty only if all three turns miss: 0.216, which leaves 0.784.
    EXPECT_NEAR(shares[0] + shares[1], 1 - 0.6 * 0.6 * 0.6, 0.03);
}

TEST_F(UpgradeDrawTest, ARangedValueTakesEveryStepFromEndToEnd) {
    AddRows("TowerUpgrade", R"({"keyIndex":0,"towerId":0,"ability":1,"valueMin":0.1,"value":0.3})");
    Begin();

    std::set<int> levels;
    for (int i = 0; i < draws; ++i) levels.insert(UpgradeSelector::GetRandomUpgrade(stage().player()).at(0).level);

    // From 0.1 to 0.3 in steps of 0.01 there are 20 steps and so 21 levels, 0 to 20. Each comes up
    // about 190 times in 4000 draws.
    EXPECT_EQ(levels.size(), 21);
    EXPECT_EQ(*levels.rbegin(), 20);
}

class LevelUpChoiceTest : public BattleTest {
protected:
    LevelUpChoiceTest() {
        AddRows("TowerUpgrade", R"({"keyIndex":0,"towerId":0,"isRepeatable":9},
            {"keyIndex":1,"upgradeType":1,"ability":5,"value":30,"isRepeatable":9},
            {"keyIndex":2,"upgradeType":2,"ability":7,"value":70,"isRepeatable":9})");
        settings[EtcDataName::exp_init] = 1;
    }

    static bool IsOpen() { return stage().ui->levelUpUI().isOpened(); }

    static void Choose(int upgradeId) {
        const BattleUpgrade upgrade(upgradeId, 0);
        stage().SelectLevelUpItem(&upgrade);
    }
};

TEST_F(LevelUpChoiceTest, OwedChoicesFollowOneAnotherWithTheTimeHeld) {
    AddRows("Talent", R"({"keyIndex":0,"optionId":100,"value":1})");
    record.talents = {0};
    Begin();
    BattleControls::instance().OpenUpgrade();
    stage().SetGameSpeed(GameSpeed::Fast);

    // Three choices are owed: one from the start of the stage, one from the talent and one from
    // OpenUpgrade.
    for (const int upgradeId : {0, 1, 2}) {
        ASSERT_TRUE(IsOpen());
        EXPECT_EQ(Time::timeScale(), 0);
        Choose(upgradeId);
    }
    // Nothing is owed any more, so this choice must be ignored; otherwise the tower would be
    // counted twice below.
    Choose(0);

    EXPECT_FALSE(IsOpen());
    // The speed was set while the time was held, and comes into force once the last choice is
    // made.
    EXPECT_EQ(Time::timeScale(), 2);
    EXPECT_EQ(stage().player().inventory.towerItemList.at(0).num, 1);
    EXPECT_EQ(hero().maxHp, 230);
    EXPECT_EQ(nexus().maxHp, 1070);
}

TEST_F(LevelUpChoiceTest, AKillsExperienceTakesHalfASecondOfGameTime) {
    Begin();
    Spawn(dummy, {5, 5}).Die(nullptr);
    // The opening choice still holds the time, so these two seconds bring the experience no
    // nearer. Only the 0.4 and 0.2 seconds after the choice count.
    RunFor(2);
    Choose(0);
    RunFor(0.4f);
    EXPECT_EQ(stage().player().characterLevel(), 1);

    RunFor(0.2f);
    EXPECT_EQ(stage().player().characterLevel(), 2);
    EXPECT_TRUE(IsOpen());
}

TEST_F(LevelUpChoiceTest, AChoiceEndsAPreviewAndNoneOpensAfterTheStage) {
    Begin();
    Choose(0);
    stage().StartPreviewTower(stage().player().inventory.towerItemList.at(0));
    stage().AddExp(1);
    EXPECT_FALSE(stage().preview().previewOn);
    EXPECT_EQ(Time::timeScale(), 0);
    Choose(0);

    BattleControls::instance().ClearStage();
    stage().AddExp(1);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace crystalhold
