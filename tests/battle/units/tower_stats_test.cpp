/*
 * Checks how talents, upgrades and buffs combine in a tower's stats, using three towers that are
 * affected differently.
 */
#include "battle/battle_test.h"

namespace crystalhold {

namespace {

using TowerStatsTest = BattleTest;

TEST_F(TowerStatsTest, TalentsAddUpAndMultiplyWithBuffsAndUpgrades) {
    AddRows("Talent", R"({"keyIndex":0,"optionId":3,"value":0.5},{"keyIndex":1,"optionId":12,"value":1.5},
                         {"keyIndex":2,"optionId":13,"value":0.5},{"keyIndex":3,"optionId":9,"value":3},
                         {"keyIndex":4,"optionId":10,"value":0.25},{"keyIndex":5,"optionId":7,"value":0.5})");
    AddRows("TowerUpgrade", R"({"keyIndex":0,"ability":1,"towerId":5,"value":0.5,"preUpgrade":99},
                               {"keyIndex":1,"ability":2,"towerId":5,"value":1,"preUpgrade":99})");
    record.talents = {0, 1, 2, 3, 4, 5};
    Begin();
    const Tower& onWall = Build(3, {-8, 0});
    Tower& building = Build(5, {0, 0});
    Tower& supporter = Build(14, {4, 4});
    Hold(0);
    Hold(1);
    for (Tower* tower : {&building, &supporter}) tower->AddBuf(UnitBufType::AttackUp, 9, 1);
    building.AddBuf(UnitBufType::AttackSpeedUp, 9, 1);

    // Talents add up first: 10 x (1 + 0.5 + 1.5) = 30.
    EXPECT_FLOAT_EQ(onWall.attack(), 30);
    // 10 x (1 + 0.5 + 0.5) = 20, doubled by the buff and raised by half by the upgrade. Direct
    // damage adds 3 to that, and damage over time multiplies it by 1.25.
    EXPECT_FLOAT_EQ(building.attack(), 60);
    EXPECT_FLOAT_EQ(building.directDamage(), 63);
    EXPECT_FLOAT_EQ(building.dotDamage(), 75);
    EXPECT_FLOAT_EQ(building.attackSpeed(), 6);
    // The supporter has the same AttackUp buff, but its value stays as it is.
    EXPECT_FLOAT_EQ(supporter.attack(), 0.5f);
}

}  // namespace

}  // namespace crystalhold
