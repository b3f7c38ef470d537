/*
 * Runs the battle's model classes with small tables of its own and no battle scene. The fixture
 * installs the tables and then initializes a player from a record. Each test drives `BattlePlayer`
 * or `BattleStage` directly and compares levels, bonuses, inventory or monster groups with numbers
 * worked out from those tables. Expected failures are read from the inherited `errors` list, so a
 * test that provokes one also checks it.
 */
#include <gmock/gmock.h>

#include "battle/model/battle_player.h"
#include "battle/model/battle_stage.h"
#include "support/engine_test.h"
#include "support/fixture_tables.h"

namespace crystalhold {

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class BattleModelTest : public EngineTest {
protected:
    // The values carry fractions on purpose, so that the tests show where the model cuts them off:
    // an `exp_init` of 10.9 gives a first level that costs 10. Monster 77 of wave 0 has no row in
    // "Monster".
    BattleModelTest() {
        InstallTables({
            {"EtcData", EtcRows({{EtcDataName::exp_init, 10.9f},
                                 {EtcDataName::exp_increase, 5},
                                 {EtcDataName::init_wave_time, 4},
                                 {EtcDataName::increase_wave_time, 3.5f},
                                 {EtcDataName::max_wave_time, 9},
                                 {EtcDataName::increase_wave_score, 0.5f},
                                 {EtcDataName::increase_wave_hp, 0.25f}})},
            {"Talent", R"([{"keyIndex":0,"optionId":104,"value":0.5}])"},
            {"TowerUpgrade", R"([{"keyIndex":1,"ability":-1,"valueMin":0.1,"value":0.5,"prob":0.25,"duration":3,
                                  "innerDesc":"{0} {1} % {2}"},
                                 {"keyIndex":2,"ability":1,"towerId":4,"valueMin":0,"value":0.5},
                                 {"keyIndex":3,"ability":2,"towerId":4,"valueMin":0,"value":0.5}])"},
            {"Monster", R"([{"keyIndex":0,"score":10},{"keyIndex":1,"score":30},{"keyIndex":2,"score":0}])"},
            {"Stage", R"([{"keyIndex":0,"score":6000,"hpBuff":2}])"},
            {"Wave", R"([{"waveOrder":0,"monster1Id":0,"monster2Id":77,"monster3Id":1},
                         {"waveOrder":1,"monster1Id":2},{"waveOrder":2,"monster1Id":1,"monster2Id":2}])"},
        });
        // Owned towers and deck differ on purpose: 9 is in the deck but not owned, and 7 is owned
        // but not in the deck.
        record.towerList = {std::make_shared<TowerModel>(TowerModel{.towerId = 4}),
                            std::make_shared<TowerModel>(TowerModel{.towerId = 2}),
                            std::make_shared<TowerModel>(TowerModel{.towerId = 7})};
        record.character.towers = {2, 9, 4};
        player.Initialize(record);
    }

    UserPlayModel record;
    BattlePlayer player;
    BattleStage stage;
};

// Levels cost 10, 15 and 20. After 9 + 18 = 27 the first call pays 10 and keeps 17, which already
// covers the next 15, but the second level comes with the next call, even one that adds nothing:
// 17 - 15 = 2.
TEST_F(BattleModelTest, ExperienceRaisesOneLevelACall) {
    EXPECT_EQ(player.AddExp(9), 0);
    EXPECT_EQ(player.AddExp(18), 1);
    EXPECT_EQ(player.exp(), 17);
    EXPECT_EQ(player.AddExp(0), 1);
    EXPECT_EQ(std::tuple(player.characterLevel(), player.exp(), player.maxExp()), std::tuple(3, 2, 20));
}

// The talent makes each point worth 1.5. Six kills give 9 and the last two points give 3, so 12 -
// 10 leaves 2. Were every gain cut to a whole number, the sum would be 6 + 3 = 9 and no level
// would come.
TEST_F(BattleModelTest, TheTalentRaisesTheGainAndKeepsItsFractions) {
    record.SetTalents({0});
    record.UpdateTalentStat();
    player.Initialize(record);
    for (int kill = 0; kill < 6; ++kill) EXPECT_EQ(player.AddExp(1), 0);
    EXPECT_EQ(player.AddExp(2), 1);
    EXPECT_EQ(player.exp(), 2);
}

// The second number of an upgrade counts hundredths above `valueMin`: {1, 5} gives 0.1 + 0.05 =
// 0.15, and the later {1, 30} changes nothing. Upgrade 2 raises attack and has a minimum of 0, so
// it gives its full 0.5 both times, 1 in sum. Upgrade 3 raises attack speed and still counts from
// 0, which gives 0.1.
TEST_F(BattleModelTest, TheFirstCustomUpgradeStaysAndOnlyAttackTakesAZeroMinimumAsFixed) {
    for (const BattleUpgrade upgrade : {BattleUpgrade{1, 5}, {1, 30}, {2, 10}, {2, 10}, {3, 10}})
        player.AddUpgrade(upgrade);
    EXPECT_EQ(player.GetCustomUpgrade(UpgradeCustomAbility::Minigun_SlowBonus)->GetDesc(), "0.25 0.15% 3");
    EXPECT_EQ(player.GetCustomUpgrade(UpgradeCustomAbility::Minigun_BigBonus), nullptr);
    EXPECT_FLOAT_EQ(player.GetTowerAttackBonusRate(4), 1);
    EXPECT_FLOAT_EQ(player.GetTowerAttackSpeedBonusRate(4), 0.1f);
    EXPECT_EQ(player.GetTowerAttackBonusRate(2) + player.GetTowerAttackSpeedBonusRate(2), 0);
}

TEST_F(BattleModelTest, TheInventoryKeepsOnlyTheDecksTowersAndTheirIds) {
    for (const int towerId : {4, 4, 7}) player.AddTower(towerId);
    EXPECT_THAT(errors, ElementsAre("tower not found"));
    // This tower takes instance id 3 although the inventory refuses it, which is why the next
    // tower added below gets 4.
    player.MoveToInventory(player.inventory.AddTowerNoInven(record.GetTowerById(7)));
    EXPECT_FALSE(player.inventory.TowerExists(7));

    // The oldest instance leaves first and comes back at the end, so the order of ids turns from
    // 1, 2 into 2, 1.
    player.MoveToInventory(*player.RemoveFromInventory(4));
    player.UpdateInventory();
    EXPECT_THAT(player.inventory.towerItemList, ElementsAre(FieldsAre(2, 0), FieldsAre(4, 2)));

    player.AddTower(4);
    for (const int instanceId : {2, 1, 4}) EXPECT_EQ(player.RemoveFromInventory(4)->instanceId, instanceId);
    EXPECT_FALSE(player.RemoveFromInventory(4));
}

// At wave order 1 the time is 4 + 3.5 = 7.5, cut to 7, the score is 6000 * 1.5 = 9000 and the hit
// point factor is 2 * 1.25 = 2.5. At order 2 the time would be 11 and is held at 9.
TEST_F(BattleModelTest, WavesGrowWithTheirOrder) {
    EXPECT_FALSE(stage.InitStage(5));
    EXPECT_THAT(errors, ElementsAre("stage not found 5"));
    ASSERT_TRUE(stage.InitStage(0) && stage.InitWave(1));
    EXPECT_EQ(std::tuple(stage.maxWave, stage.wave.waveTime(), stage.scorePerSec(), stage.hpBuff()),
              std::tuple(3, 7, 9000, 2.5f));

    stage.InitWave(2);
    // A wave past the last is refused and leaves the current one in place.
    EXPECT_FALSE(stage.InitWave(3));
    EXPECT_EQ(std::pair(stage.waveDisplay(), stage.wave.waveTime()), std::pair(3, 9));
}

TEST_F(BattleModelTest, AGroupSpendsItsBudgetEvenlyAndSkipsKindsThatCostNothing) {
    stage.InitStage(0);
    stage.InitWave(0);
    const std::vector<int> group = stage.SelectMosnters();
    const auto cheap = std::ranges::count(group, 0);
    const auto dear = std::ranges::count(group, 1);
    // Picking goes on until the budget of 6000 is used up, so the last monster may overshoot it by
    // less than its own cost, at most 30.
    EXPECT_THAT(10 * cheap + 30 * dear, testing::AllOf(testing::Ge(6000), testing::Lt(6030)));
    // Even means the same score for each kind, not the same count: 3000 buys 300 monsters at 10 or
    // 100 at 30. The choice is random, hence the wide tolerance.
    EXPECT_NEAR(cheap, 300, 60);

    stage.InitWave(1);
    EXPECT_TRUE(stage.SelectMosnters().empty());
    stage.InitWave(2);
    // Wave order 2 doubles the budget to 12000, which buys 400 monsters at 30. The free kind must
    // be left out, since it would never use up the budget.
    EXPECT_EQ(stage.SelectMosnters(), std::vector(400, 1));
    EXPECT_EQ(errors.size(), 2U);
}

// At a cost of 1 the largest 32-bit score would ask for about two billion monsters, and the group
// stops at 1000.
TEST_F(BattleModelTest, ARunawayScoreStillMakesAGroupOfBoundedSize) {
    InstallTables({{"Stage", R"([{"keyIndex":0,"score":2147483647}])"},
                   {"Wave", R"([{"waveOrder":0,"monster1Id":0}])"},
                   {"Monster", R"([{"keyIndex":0,"score":1}])"}});
    stage.InitStage(0);
    stage.InitWave(0);
    EXPECT_EQ(stage.SelectMosnters().size(), 1000);
}

}  // namespace

}  // namespace crystalhold
