/*
 * Arms the hero with special options and checks what his blows, kills, wounds and remaining hit
 * points set off. BeginArmed grades the options 0, 1, 2 in the order given and the weapon as high
 * as the last, so all of them are in effect together. Where two tiers of one option are listed,
 * the expected numbers show how the higher one adds to the lower.
 */
#include "battle/units/hero_test.h"

namespace crystalhold {

namespace {

using enum EquipSpecialOption;

class EquipOptionTest : public HeroTest {
protected:
    // Both values are raised, so the monster outlives every blow of a test and stays at full
    // health by its own measure.
    static MonsterUnit& SpawnTough(Vec2 cell) {
        MonsterUnit& monster = Spawn(dummy, cell);
        monster.hp = monster.maxHp = 1'000'000;
        return monster;
    }

    static float attack() { return static_cast<float>(hero().attack()); }
};

TEST_F(EquipOptionTest, StunCountsFullBlowsAndGrowsWithItsHigherTier) {
    BeginArmed({.skin = "Weapon2"}, {{Stun_3, 0.25f, 2, 3}, {Stun_4, 0.5f, 2}});
    SpawnTough({1, 0});
    const MonsterUnit& near = SpawnTough({4, 0});
    const MonsterUnit& far = SpawnTough({-5, 0});

    // At one attack a second the third blow falls just after 2 s, and that one stuns. The times of
    // both tiers add up: 0.25 + 0.5 = 0.75 s.
    RunFor(2);
    EXPECT_FALSE(near.bufList.HasBuf(UnitBufType::Stun));
    ASSERT_TRUE(RunUntil([&] { return near.bufList.HasBuf(UnitBufType::Stun); }, 0.5f));
    EXPECT_NEAR(near.bufList.GetBuf(UnitBufType::Stun)->remainTime, 0.75f, 0.03f);
    EXPECT_FALSE(far.bufList.HasBuf(UnitBufType::Stun));
}

TEST_F(EquipOptionTest, HitsBleedSlowAndPoison) {
    BeginArmed({}, {{Bleed_3, 0.25f, 3}, {Slow_3, 2, 0.4f, 1.1f}, {Poison_4, 40, 3}, {Poison_5, 2}});
    const MonsterUnit& monster = SpawnTough({1, 0});
    NextDamageTo(monster);

    const UnitBuf* bleed = monster.bufList.GetBuf(UnitBufType::Bleed);
    const UnitBuf* poison = monster.bufList.GetBuf(UnitBufType::Poison);
    ASSERT_TRUE(bleed != nullptr && poison != nullptr);
    // NextDamageTo stops as soon as the hit points change, so the buffs still have their full
    // time. The poison lasts 3 s from its lower tier and 2 s from the higher, and the slow of 0.4
    // leaves a speed of 0.6.
    EXPECT_EQ(std::pair(bleed->value, bleed->remainTime), std::pair(attack() / 4, 3.0f));
    EXPECT_EQ(std::pair(poison->value, poison->remainTime), std::pair(40.0f, 5.0f));
    EXPECT_FLOAT_EQ(monster.bufList.GetSpeedMul(), 0.6f);
}

TEST_F(EquipOptionTest, CashingInABleedDealsItsRestAndLeavesNoEffect) {
    BeginArmed({}, {{Bleed_3, 0.5f, 4}, {Bleed_4}});
    const MonsterUnit& monster = SpawnTough({1, 0});
    // Half the attack for 4 s is worth two attacks; paid out at once on top of the blow itself,
    // that makes three.
    EXPECT_EQ(NextDamageTo(monster), 3 * hero().attack());
    EXPECT_FALSE(monster.bufList.HasBuf(UnitBufType::Bleed));
    EXPECT_TRUE(monster.effectRoot->children().empty());
}

TEST_F(EquipOptionTest, KillsChainThroughACrowdAndStackUpToTheLimit) {
    BeginArmed({}, {{Pene_3, 0.5f, 1}, {StackBuf_4, 0.125f, 4}});
    std::vector<MonsterUnit*> chain;
    for (int link = 1; link <= 8; ++link) {
        // The monsters stand one cell apart in a column that runs beyond the weapon's reach, so
        // the last ones can die only through their neighbours.
        chain.push_back(&Spawn(dummy, {0, link}));
        chain.back()->hp = 10;
    }
    const MonsterUnit& apart = Spawn(dummy, {3, 5});

    NextDamageTo(*chain.front());
    EXPECT_TRUE(std::ranges::all_of(chain, &UnitBase::isDead));
    EXPECT_EQ(apart.hp, 1000);
    // Eight kills at 0.125 each would give 2, but the limit of 4 stops the speed at 1 + 4 x 0.125.
    EXPECT_FLOAT_EQ(hero().attackSpeed(), 1.5f);
}

TEST_F(EquipOptionTest, EverySixthAttackStrengthensTheTowersNearby) {
    BeginArmed({}, {{TowerBuf_3, 0.5f, 5, 9}, {TowerBuf_4, 0.25f, 5, 9}});
    constexpr int booster = 14;
    constexpr int freeze = 8;
    const Tower& near = Build(freeze, {-5, -1});
    const Tower& far = Build(booster, {-1, 6});
    SpawnTough({1, 0});

    // Five attacks fit into 5 s, and the sixth falls in the next second. The lower tier then
    // raises attack from 10 to 15, the higher one attack speed to 1.25.
    RunFor(5);
    EXPECT_FLOAT_EQ(near.attack(), 10);
    RunFor(1);
    EXPECT_FLOAT_EQ(near.attack(), 15);
    EXPECT_FLOAT_EQ(near.attackSpeed(), 1.25f);
    EXPECT_FALSE(far.bufList.HasBuf(UnitBufType::AttackUp));
}

TEST_F(EquipOptionTest, EachAuraStrikesEachMonsterOnce) {
    // The weapon's tiny range keeps it from hitting, so the loss of 60 comes from the option
    // alone: two strikes of 30.
    BeginArmed({.range = 0.1f}, {{Electric_4, 30, 1, 2}});
    const MonsterUnit& near = Spawn(dummy, {2, 0});
    const MonsterUnit& far = Spawn(dummy, {-3, 0});
    RunFor(2.5f);
    EXPECT_EQ(hero().effectRoot->children().size(), 1U);
    RunFor(3);
    EXPECT_EQ(near.hp, 940);
    EXPECT_EQ(far.hp, 1000);
    EXPECT_TRUE(hero().effectRoot->children().empty());
}

TEST_F(EquipOptionTest, LowHitPointsRaiseAttackAndSpeed) {
    BeginArmed({}, {{LowHpBuf_4, 1, 0.5f}, {LowHpBuf_5, 0.5f, 0.5f}});
    // Half of 200 hit points is the threshold, and 100 itself already counts as low.
    hero().hp = 101;
    const int plain = hero().attack();
    EXPECT_FLOAT_EQ(hero().attackSpeed(), 1);
    hero().hp = 100;
    EXPECT_EQ(hero().attack(), 2 * plain);
    EXPECT_FLOAT_EQ(hero().attackSpeed(), 1.5f);
}

TEST_F(EquipOptionTest, TheHeroSurvivesOneFatalHitInABattle) {
    BeginArmed({}, {{Revive_4, 0.25f}, {Revive_5, 0.5f, 1, 0.5f}});
    const int plain = hero().attack();
    hero().TakeDamage(199, nullptr);
    hero().TakeDamage(1, nullptr);
    // The shares of both tiers add up: (0.25 + 0.5) x 200 = 150. The move speed rises from 3 to
    // 4.5.
    EXPECT_EQ(hero().hp, 150);
    EXPECT_EQ(hero().attack(), 2 * plain);
    EXPECT_FLOAT_EQ(hero().moveSpeed(), 4.5f);

    // A second fatal blow in the same battle does kill him.
    hero().TakeDamage(150, nullptr);
    EXPECT_TRUE(hero().isDead);
}

}  // namespace

}  // namespace crystalhold
