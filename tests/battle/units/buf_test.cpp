/*
 * Checks how buffs on a monster merge, tick, run out and credit their kills. The tests add buffs
 * directly to spawned monsters, with no tower involved, then let time run and read the speed, the
 * attack bonus or the hit points. Most totals follow from a tick each second, which only the gas
 * upgrades shorten.
 */
#include "battle/battle_test.h"

namespace crystalhold {

namespace {

using BufTest = BattleTest;
using enum UnitBufType;

/// Counts the kills that it is credited with.
struct Killer : UnitBase {
    int kills = 0;
    void OnKill(UnitBase&) override { ++kills; }
};

TEST_F(BufTest, BuffsOfOneSourceMergeAndTheStrongestSlowCounts) {
    Begin();
    MonsterUnit& monster = Spawn(dummy, {0, 5});
    monster.AddBuf(Slow, UnitBufDupCategory::SpikeTower, 3, 0.9f);
    // The same source again: the newer strength of 0.3 replaces 0.9, but the shorter time does not
    // cut the 3 seconds.
    monster.AddBuf(Slow, UnitBufDupCategory::SpikeTower, 0.1f, 0.3f);
    monster.AddBuf(Slow, UnitBufDupCategory::FreezeTower, 1, 0.5f);
    // Added three times but stacked only up to the limit of 2, which gives 0.25 * 2 = 0.5.
    for (int time = 0; time < 3; ++time) monster.AddBuf(AttackUp, 1, 0.25f, 2);
    monster.AddSpecialBuf(std::make_unique<UnitBuf_gravityImmune>(7));
    EXPECT_FLOAT_EQ(monster.bufList.GetSpeedMul(), 0.5f);
    EXPECT_FLOAT_EQ(monster.bufList.GetAttackBonus(), 0.5f);
    EXPECT_EQ(monster.effectRoot->children().size(), 2U);

    RunFor(2);
    // The freeze tower's slow of 0.5 has run out, which uncovers the 0.3 of the other source.
    EXPECT_FLOAT_EQ(monster.bufList.GetSpeedMul(), 0.7f);
    RunFor(1.1f);
    EXPECT_FALSE(monster.bufList.HasSlow());
    EXPECT_TRUE(monster.effectRoot->children().empty());

    const auto markOf = [&](int towerId) {
        return monster.GetSpecialBuf<UnitBuf_gravityImmune>(
            [=](const auto& mark) { return mark.towerInstanceId == towerId; });
    };
    EXPECT_NE(markOf(7), nullptr);
    EXPECT_EQ(markOf(8), nullptr);
}

TEST_F(BufTest, DamageComesOnceASecondHoweverOftenItIsRenewed) {
    Begin();
    MonsterUnit& once = Spawn(dummy, {0, 5});
    MonsterUnit& renewed = Spawn(dummy, {3, 5});
    once.AddBuf(FlameBurn, 3.5f, 10);
    // Renewed every half second for 5.5 seconds. If a renewal restarted the wait for the next
    // tick, no damage would ever come; instead there are five ticks of 10.
    for (int half = 0; half < 11; ++half) {
        renewed.AddBuf(Bleed, 3, 10);
        RunFor(0.5f);
    }
    // A burn of 3.5 seconds has time for three ticks.
    EXPECT_EQ(once.hp, 970);
    EXPECT_EQ(renewed.hp, 950);
}

TEST_F(BufTest, ATickThatKillsCreditsItsCasterAndEndsTheOtherBuffs) {
    Begin();
    auto& caster = GameObject::Create("Caster").Add<Killer>();
    auto& gone = GameObject::Create("Gone").Add<Killer>();
    MonsterUnit& burnt = Spawn(dummy, {0, 5});
    MonsterUnit& orphaned = Spawn(dummy, {3, 5});
    burnt.AddBuf(FlameBurn, 5, 1000)->SetCaster(&caster);
    burnt.AddBuf(Electric, 5, 1);
    orphaned.AddBuf(FlameBurn, 5, 1000)->SetCaster(&gone);
    // Destroyed before the first tick, so the burn has to kill without a caster to credit.
    gone.object().Destroy();

    RunFor(1.1f);
    EXPECT_EQ(caster.kills, 1);
    EXPECT_EQ(burnt.hp, 0);
    // Death ends the Electric buff too, though it had seconds left.
    EXPECT_TRUE(burnt.effectRoot->children().empty());
    EXPECT_TRUE(orphaned.isDead);
}

TEST_F(BufTest, TheGasUpgradesQuickenPoisonAndFeedOnBleedsAndSlows) {
    AddRows("TowerUpgrade", R"({"keyIndex":82,"ability":-1,"value":1,"preUpgrade":999},
                               {"keyIndex":83,"ability":-1,"value":0.5,"preUpgrade":999},
                               {"keyIndex":86,"ability":-1,"value":0.5,"preUpgrade":999})");
    Begin();
    for (const int upgradeId : {82, 83, 86}) Hold(upgradeId);
    MonsterUnit& barelySlowed = Spawn(dummy, {0, 5});
    MonsterUnit& afflicted = Spawn(dummy, {3, 5});
    barelySlowed.AddBuf(Slow, 5, 0.05f);
    afflicted.AddBuf(Slow, 5, 0.2f);
    // A bleed of strength 0 does no damage itself, so the whole loss below is the poison's.
    afflicted.AddBuf(Bleed, 5, 0);
    for (MonsterUnit* monster : {&barelySlowed, &afflicted}) monster->AddBuf(Poison, 1.2f, 10);

    RunFor(2);
    // Two ticks of 10 within 1.2 seconds, where one a second would give a single tick. A slow of
    // 0.05 is too weak to earn the bonus.
    EXPECT_EQ(barelySlowed.hp, 980);
    // Two ticks of 30: the bonuses of 1 and 0.5 multiply to 2 * 1.5 = 3.
    EXPECT_EQ(afflicted.hp, 940);
}

}  // namespace

}  // namespace crystalhold
