/*
 * Checks the towers that help others: energy for towers, booster for the hero and bomb for the
 * towers around its blast. BeginWith sets up the stage with the cards, but their effects appear
 * only after Take, so several tests measure plain values first and strengthened ones afterwards.
 * Positions are chosen on either side of a range, and waiting times on either side of a buff's
 * end.
 */
#include "battle/stage/tower_manager.h"
#include "battle/towers/tower_test.h"
#include "battle/units/unit_agent.h"

namespace crystalhold {

namespace {

using enum UpgradeCustomAbility;

using SupportTowerTest = TowerTest;

// The fixture's energy tower reaches 4.9 cells, and its attack is 0.5, as is the booster's.

TEST_F(SupportTowerTest, EnergyPowersTheOthersInRangeAndTheNearestMost) {
    const std::vector<Card> cards{
        {Energy_NearAtkBuf, 1}, {Energy_NearAtkSpeedBuf, 2}, {Energy_AtkSpeedBufUp, 0.5f}, {Energy_RangeUp, 1}};
    BeginWith(cards, 1);
    const Tower& energy = Place(Kind::Energy, {0, 0});
    const Tower& inRange = Place(Kind::Sniper, {-4, 0});
    Tower& nearest = Place(Kind::Sniper, {2, 0});
    const Tower& beyond = Place(Kind::Sniper, {0, 6});

    // The pairs are compared exactly, which works because the expected values, such as 1.5 and
    // 3.5, have exact binary forms.
    const auto stats = [](const Tower& tower) { return std::pair(tower.directDamage(), tower.attackSpeed()); };
    RunFor(0.5f);
    // A damage of 10 with the energy tower's 0.5 on top gives 10 * 1.5 = 15.
    EXPECT_EQ(stats(nearest), std::pair(15.0f, 1.0f));
    EXPECT_EQ(stats(inRange), std::pair(15.0f, 1.0f));
    EXPECT_EQ(stats(beyond), std::pair(10.0f, 1.0f));
    // The energy tower does not strengthen itself.
    EXPECT_FALSE(energy.bufList.HasBuf(UnitBufType::AttackUp));

    Take(cards);
    RunFor(0.5f);
    // The nearest adds its own bonuses to the shared ones: 10 * (1 + 0.5 + 1) = 25 damage and 1 +
    // 0.5 + 2 = 3.5 speed. The tower at {0, 6} is reached now and gets the shared part.
    EXPECT_EQ(stats(nearest), std::pair(25.0f, 3.5f));
    EXPECT_EQ(stats(beyond), std::pair(15.0f, 1.5f));

    stage().SetGameSpeed(GameSpeed::Fast);
    // RunUntil stops at the first frame with other values, so false means that the buff was
    // renewed in time throughout, even at double speed.
    EXPECT_FALSE(RunUntil([&] { return stats(inRange) != std::pair(15.0f, 1.5f); }, 2)) << "the buff lapsed";

    stage().towerMgr->RemoveTower(nearest);
    RunFor(0.5f);
    stage().towerMgr->OnTowerListChanged();
    RunFor(0.5f);
    // With the nearest removed, the tower four cells away comes before the one at six and inherits
    // the stronger buff.
    EXPECT_EQ(stats(inRange), std::pair(25.0f, 3.5f));
}

TEST_F(SupportTowerTest, EnergyLengthensTheRangesThatAreKeptFresh) {
    const std::vector<Card> cards{{Energy_RangeBuf, 2}};
    BeginWith(cards, 1);
    Place(Kind::Energy, {-1, -9});
    const MonsterUnit& ofThunder = SpawnBy(Place(Kind::Thunder, {2, -9}), {0, 6.5f});
    const MonsterUnit& ofLog = SpawnBy(Place(Kind::Log, {-5, -9}), {0, 8.3f});
    RunFor(3);
    // Both monsters stand outside the plain ranges, so the losses after Take can only come from
    // the longer reach.
    EXPECT_EQ(Lost(ofThunder), 0);
    EXPECT_EQ(Lost(ofLog), 0);

    Take(cards);
    RunFor(4);
    EXPECT_GT(Lost(ofThunder), 0);
    EXPECT_GT(Lost(ofLog), 0);
}

TEST_F(SupportTowerTest, BoosterStrengthensTheHeroAndOutlastsHisStay) {
    const std::vector<Card> cards{{Booster_AtkBufUp, 0.25f},
                                  {Booster_AtkSpeedBuf, 2},
                                  {Booster_MoveSpeedBuf, 3},
                                  {Booster_HpRegen, 4},
                                  {Booster_DurationUp, 5}};
    BeginWith(cards);
    const Tower& booster = Place(Kind::Booster);
    const MonsterUnit& monster = SpawnBy(booster, {2, 0});
    const UnitBufList& buffs = hero().bufList;

    hero().agent->Teleport(booster.GetPosition());
    RunFor(0.2f);
    EXPECT_EQ(buffs.GetAttackBonus(), 0.5f);
    EXPECT_FALSE(buffs.HasBuf(UnitBufType::AttackSpeedUp));
    // The monster stands by the booster as well, but only the hero's side gains from it.
    EXPECT_FALSE(monster.bufList.HasBuf(UnitBufType::AttackUp));

    Take(cards);
    RunFor(0.2f);
    hero().agent->Teleport(WorldOf({0, 8}));
    RunFor(14.8f);
    // 0.5 from the booster and 0.25 from the card. The hero left 14.8 seconds ago, and 0.4 seconds
    // later the buff is gone, so it outlasts his stay by about 15 seconds.
    EXPECT_EQ(buffs.GetAttackBonus(), 0.75f);
    EXPECT_EQ(buffs.GetAttackSpeedBonus(), 2);
    EXPECT_EQ(buffs.GetMoveSpeedBonus(), 3);
    EXPECT_EQ(buffs.GetHpRegenAdder(), 4);

    RunFor(0.4f);
    EXPECT_EQ(buffs.GetAttackBonus(), 0);
}

TEST_F(SupportTowerTest, ABombRalliesTheTowersWithinItsUnwidenedRange) {
    const std::vector<Card> cards{{Bomb_DmgUpBuf, 0.25f, 0, 3}, {Bomb_DmgUpBufUp, 0.25f}, {Bomb_SplashUp, 3}};
    BeginWith(cards);
    Take(cards);
    const Tower& bomb = Place(Kind::Bomb, {0, 0});
    const Tower& near = Place(Kind::Freeze, {-4, 0});
    const Tower& far = Place(Kind::Freeze, {-6, 0});
    const MonsterUnit& monster = SpawnBy(bomb, {4, 0});

    // The first damage to the monster marks the blast, and with it the start of the towers' buff.
    ASSERT_TRUE(RunUntil([&] { return Lost(monster) > 0; }, 12));
    EXPECT_EQ(bomb.directDamage(), 15);
    // The two cards add up: 10 * (1 + 0.25 + 0.25) = 15. The bomb itself gains too, while the
    // tower at -6 stays at 10 although Bomb_SplashUp has been taken.
    EXPECT_EQ(near.directDamage(), 15);
    EXPECT_EQ(far.directDamage(), 10);
    // Just past the 3 seconds given by the first card.
    RunFor(3.1f);
    EXPECT_EQ(near.directDamage(), 10);
}

}  // namespace

}  // namespace crystalhold
