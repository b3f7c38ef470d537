/*
 * Checks what a tower's attacks do to the monsters around it, from a table whose rows give the
 * tower, its cards, its victims and the outcome. One parameterised test plays a row: the cards go
 * into the upgrade table before the battle starts, are held before the tower is built, and the
 * victims are then spawned about it. While time runs, hit points are noted, since a dead monster
 * cannot be asked later. At the end the loss is compared for the dead and the living, but slow,
 * stun and displacement for the living alone.
 */
#include <optional>

#include "battle/towers/tower_test.h"

namespace crystalhold {

namespace {

using enum Kind;
using enum UpgradeCustomAbility;
using Buf = UnitBufType;

/// A monster of 1000 hit points at most, and what becomes of it.
struct Victim {
    Vec2 at;  ///< Cells from the tower's centre.
    // The exact loss expected by the end, from a base damage of 10. In MinigunBonusesMultiply it
    // is 10 * 1.5 * 2 * 4 = 120: the bonuses 0.5, 1 and 3 are each added to 1 before they
    // multiply.
    int loses = 0;

    // Hit points at the start. The maximum stays 1000, and effects that go by a share of it use
    // that: in SpikeTearsTheHealthy 700 counts as 70 percent, and the loss is 10 + (0.125 + 0.125)
    // * 1000 = 260.
    int hp = 1000;
    // Spawns the monster of size 2 instead of the one of size 0, for bonuses that depend on size.
    bool isBrute = false;
    std::optional<Buf> carries;  ///< From the start, and harmless.

    // The share of its speed that the victim should have lost at the end. It is not looked at for
    // a victim that carries Slow, where the carried strength is expected instead.
    float slowedBy = 0;
    // Looked up at the very end, so a stun under test must outlast the scenario: LogStuns gives it
    // 9 seconds in a run of 3.
    bool stunned = false;
    // Expected displacement from `at`. Left at zero, it asserts that the victim was not pushed.
    Vec2 moves;  ///< Cells.
};

/// One attack for 10 damage, unless a speed is given.
struct Scenario {
    const char* name;
    Kind tower;
    // The numbers after the ability are value, probability and duration, and those left out are 0:
    // {Minigun_RapidFire, 3, 0, 5} has value 3, probability 0 and duration 5.
    std::vector<Card> cards;
    // Spawned in this order, and compared with the outcome by the same index.
    std::vector<Victim> victims;
    // Chosen to end between two attacks or ticks. At speed 2, a run of 2.4 seconds holds shots at
    // about 0, 0.5, 1, 1.5 and 2, which makes 50 damage; the next would come at 2.5.
    float seconds = 3;
    std::optional<float> attackSpeed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Scenario. The suite also takes its test names from it, so a scenario's name must be unique and
// hold only letters, digits and underscores.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// A straight row of plain victims, one for each loss. Queue({0, 3}, {0, 1.5f}, {10, 10, 10, 0})
// puts them at heights 3, 4.5, 6 and 7.5.
std::vector<Victim> Queue(Vec2 first, Vec2 spacing, const std::vector<int>& losses) {
    std::vector<Victim> victims;
    // The size before the push is the index of the new victim, so the first one stands exactly at
    // `first`.
    for (const int loss : losses) victims.push_back({first + spacing * static_cast<float>(victims.size()), loss});
    return victims;
}

// clang-format off
const Scenario scenarios[] = {
    {"MinigunShootsOneMonsterOnceAnInterval", Minigun, {}, {{{0, 3}, 50}, {{0, 5}, 0}}, 2.4f, 2},
    {"MinigunBonusesNeedTheirConditions", Minigun,
     {{Minigun_SlowBonus, 0.5f}, {Minigun_BigBonus, 1}, {Minigun_HeadShot, 1}}, {{{0, 3}, 10}}},
    {"MinigunBonusesMultiply", Minigun,
     {{Minigun_SlowBonus, 0.5f}, {Minigun_BigBonus, 1}, {Minigun_HeadShot, 3}, {Minigun_HeadShotUp, always}},
     {{.at = {0, 3}, .loses = 120, .isBrute = true, .carries = Buf::Slow}}},
    {"MinigunSpeedsUpAfterAKill", Minigun, {{Minigun_RapidFire, 3, 0, 5}},
     {{.at = {0, 2}, .loses = 10, .hp = 10}, {{0, 4}, 30}}, 1.85f, 1},

    {"LogStopsShortOfItsLanesEnd", Log, {}, {{{0, 3}, 10}, {{1, 6}, 10}, {{0, 8.5f}, 0}, {{2.5f, 3}, 0}}},
    {"LogRollsTwiceAndFarther", Log, {{Log_Multishot}, {Log_RangeUp, 4}}, {{{0, 9.5f}, 20}}},
    {"LogHurtsTheSmallMore", Log, {{Log_SmallUp, 0.5f}, {Log_Stun, 0, 0, 9}},
     {{{0, 3}, 15}, {.at = {0, 5}, .loses = 10, .isBrute = true}}},
    {"LogStuns", Log, {{Log_Stun, 0, 0, 9}, {Log_StunProb, always}}, {{.at = {0, 3}, .loses = 10, .stunned = true}}},

    {"BladeWidensItsSecondAndFifthSpin", Blade, {{Blade_Fan, 2}}, {{{0, 2}, 60}, {{0, -4}, 20}, {{5, 0}, 0}}, 2.9f, 2},
    {"BladeBleeds", Blade, {{Blade_Bleed, 0.5f, always, 2.2f}, {Blade_BleedUp, 1}}, {{{0, 2}, 30}}},
    {"BladeExecutes", Blade, {{Blade_Excution, 0.125f}, {Blade_ExcutionUp, 0.125f}},
     {{.at = {0, 2}, .loses = 250, .hp = 250}, {.at = {2, 0}, .loses = 10, .hp = 251}}},

    {"FlameHitsItsWholeBox", FlameShot, {}, {{{-2, 0}, 10}, {{-5, 0.5f}, 10}, {{-6.5f, 0}, 0}, {{-2, 2}, 0}}},
    {"FlameBurnsAndReachesFarther", FlameShot, {{Flame_Burn, 0.5f, 0, 2.2f}, {Flame_BurnUp, 1}, {Flame_RangeUp, 2}},
     {{{-6.5f, 0}, 30}}},
    {"FlameBlastsRunAlongTheBurning", FlameShot, {{Flame_Explosion, 2}, {Flame_ExplosionUp, 1}},
     {{.at = {-3, 0}, .loses = 10, .hp = 10, .carries = Buf::FlameBurn},
      {.at = {-3, 2}, .loses = 20, .hp = 20, .carries = Buf::FlameBurn},
      {.at = {-3, 4}, .loses = 20, .hp = 20}, {{-3, 6}, 0}}},
    {"FlameBurnsKillSetsOffABlast", FlameShot, {{Flame_Burn, 0.5f, 0, 9}, {Flame_Explosion, 2}},
     {{.at = {-3, 1}, .loses = 15, .hp = 15}, {{-3, 2.2f}, 20}}},

    {"SpikeStrikesTwiceAndSlows", Spike, {{Spike_Double}, {Spike_Slow, 0.25f, 0, 9}, {Spike_SlowUp, 1}},
     {{.at = {1.5f, 0}, .loses = 20, .slowedBy = 0.5f}, {{0, 2}, 0}}},
    {"SpikeTearsTheHealthy", Spike, {{Spike_TargetHp70Attack, 0.125f}, {Spike_TargetHp70AttackUp, 0.125f}},
     {{.at = {-1, 0}, .loses = 260, .hp = 700}, {.at = {1, 0}, .loses = 10, .hp = 699}}},

    {"MissileSplashes", Missile, {}, {{{0, 4}, 10}, {{1.2f, 4}, 10}, {{-3, 4}, 0}}},
    {"MissileBonuses", Missile, {{Missile_TargetUp, 1}, {Missile_SplashUp, 2}, {Missile_BurnUp, 0.5f}},
     {{{0, 4}, 20}, {.at = {1.2f, 4}, .loses = 15, .carries = Buf::FlameBurn}, {{-3, 4}, 10}}},
    {"MissileVolleyTakesEachInTurnAndThenTheNearest", Missile, {{Missile_Double}, {Missile_DoubleUp, always}},
     {{{0, 3}, 30}, {{4, 0}, 10}, {{-5, 0}, 10}}, 0.7f},

    {"SniperStopsAtTheFirst", Sniper, {}, Queue({0, 3}, {0, 1.5f}, {10, 0})},
    {"SniperPiercesThree", Sniper, {{Sniper_Pene}}, Queue({0, 3}, {0, 1.5f}, {10, 10, 10, 0})},
    {"SniperPassesThroughTheBleeding", Sniper, {{Sniper_PeneBleedUp}},
     {{.at = {0, 3}, .loses = 10, .carries = Buf::Bleed}, {{0, 5}, 10}, {{0, 7}, 0}}},
    {"SniperSeesFartherAndHitsHeads", Sniper,
     {{Sniper_RangeUp, 2}, {Sniper_HeadShot, 1.5f}, {Sniper_HeadShotUp, always}}, {{{0, 12.5f}, 25}}},

    // The poison is renewed until the cloud ends, and then lasts 5 seconds: 9.5 in all, at 2 damage a tick.
    {"GasPoisonsWhatIsInItsCloud", Gas, {}, {{{0, 4}, 18}, {{1.2f, 4}, 18}, {{-3, 4}, 0}}, 12},
    {"GasLingersSpreadsAndQuickens", Gas, {{Gas_PoisonDurationUp, 2}, {Gas_PoisonAreaUp, 2}, {Gas_PoisonTickUp, 0.8f}},
     {{{0, 4}, 28}, {{-3, 4}, 28}}, 14},
    {"GasBitesTheBleedingAndTheSlowed", Gas, {{Gas_PoisonBleedUp, 0.5f}, {Gas_PoisonSlowUp, 1}},
     {{.at = {0, 4}, .loses = 27, .carries = Buf::Bleed}, {.at = {1.2f, 4}, .loses = 36, .carries = Buf::Slow}}, 12},

    {"FreezeSlows", Freeze, {}, {{.at = {0, 3}, .loses = 10, .slowedBy = 0.1f}, {{4.5f, 0}, 0}}},
    {"FreezeBonuses", Freeze, {{Freeze_SlowUp, 0.4f}, {Freeze_NearDmgUp, 1}, {Freeze_RangeUp, 2}, {Freeze_EletricUp, 2}},
     {{.at = {0, 1.8f}, .loses = 20, .slowedBy = 0.5f},
      {.at = {4.5f, 0}, .loses = 30, .carries = Buf::Electric, .slowedBy = 0.5f}}},
    {"FreezeShattersOnlyTheSlowed", Freeze, {{Freeze_SlowExplosion, 2}},
     {{.at = {0, 3}, .loses = 10, .hp = 10, .carries = Buf::Slow},
      {.at = {0, 4.2f}, .loses = 20, .hp = 20, .carries = Buf::Slow},
      {.at = {0, 5.4f}, .loses = 20, .hp = 20}, {{0, 6.6f}, 0},
      {.at = {3, 0}, .loses = 10, .hp = 10}, {{4.2f, 0}, 0}}},

    // The fixture's chain reaches 6.25 cells.
    {"ThunderChainsThree", Thunder, {}, Queue({0, 2}, {0, 1.2f}, {10, 10, 10, 0})},
    {"ThunderChainsMoreButStaysNearTheTower", Thunder, {{Thunder_TargetUp, 2}},
     Queue({0, 2}, {0, 1.2f}, {10, 10, 10, 10, 0})},
    {"ThunderSeesFarther", Thunder, {{Thunder_RangeUp, 2}}, {{{0, 7}, 10}}},
    {"ThunderShocksAndStunsTheShocked", Thunder,
     {{Thunder_Electric, 0.5f, always}, {Thunder_ElectricUp, 1}, {Thunder_ElectricStun, 9}},
     {{{0, 2}, 30}, {.at = {0, 4}, .loses = 40, .carries = Buf::Electric, .stunned = true}}, 3.15f},

    {"BombWaitsTenSeconds", Bomb, {}, {{{0, 3}, 0}}, 9.9f},
    {"BombBlastsItsRange", Bomb, {}, {{{0, 5}, 10}, {{0, 6.5f}, 0}}, 13},
    {"BombBonuses", Bomb, {{Bomb_SplashUp, 2}, {Bomb_PoisonDmgUp, 0.5f}, {Bomb_NearDmgUp, 1}},
     {{{0, 3.5f}, 20}, {.at = {0, 6.5f}, .loses = 15, .carries = Buf::Poison}}, 13},

    {"HookTakesTheNearestFour", Hook, {}, Queue({-5.5f, 0}, {1, 0}, {0, 10, 10, 10, 10})},
    {"HookTakesMoreAndBleeds", Hook, {{Hook_TargetUp, 1.5f}, {Hook_Bleed, 0.5f, 0, 2.2f}, {Hook_BleedUp, 1}},
     Queue({-6.3f, 0}, {1, 0}, {0, 30, 30, 30, 30, 30})},
    {"HookDragsTheWoundedFarther", Hook, {{Hook_Pull, 1}, {Hook_PullUp, 1}},
     {{.at = {-5, 0.6f}, .loses = 10, .moves = {1, 0}}, {.at = {-5, -0.6f}, .loses = 10, .hp = 400, .moves = {2, 0}}}},

    {"GravityPullsOnceAndThenCrushesHarder", Gravity, {{Gravity_DupDmgUp, 1}},
     {{.at = {0, 2.4f}, .loses = 50, .moves = {0, -0.2f}}, {{4, 0}, 0}}, 2.5f, 1},
    {"GravityBonuses", Gravity,
     {{Gravity_PullUp, 1}, {Gravity_CenterDmgUp, 1}, {Gravity_Slow, 0.25f, 0, 9}, {Gravity_RangeUp, 4}},
     {{.at = {0, 0}, .loses = 20, .slowedBy = 0.25f}, {.at = {4, 0}, .loses = 10, .slowedBy = 0.25f, .moves = {-0.4f, 0}}}},
};
// clang-format on

class TowerAttackTest : public TowerTest, public testing::WithParamInterface<Scenario> {
protected:
    static MonsterUnit& SetUpVictim(const Tower& tower, const Victim& victim) {
        MonsterUnit& monster = SpawnBy(tower, victim.at, victim.isBrute ? brute : dummy);
        // Only the current hit points are lowered. In BladeExecutes 250 is therefore exactly a
        // quarter of the maximum and meets the threshold of 0.125 + 0.125, while 251 does not.
        monster.hp = victim.hp;
        // A time of 100 outlasts the longest scenario. The strength of 0 keeps a carried burn,
        // bleed or poison from adding damage of its own, while a slow needs a real strength to
        // count as one.
        if (victim.carries) monster.AddBuf(*victim.carries, 100, victim.carries == Buf::Slow ? carriedSlow : 0);
        return monster;
    }

    static constexpr float carriedSlow = 0.2f;
};

TEST_P(TowerAttackTest, Outcome) {
    const Scenario& scenario = GetParam();
    // The rows must be in the table before the battle begins, which is why the cards are passed
    // here and held only afterwards.
    BeginWith(scenario.cards, scenario.attackSpeed.value_or(attacksOnce));
    // Held before the tower is built, because a range card taken later does not reach every kind
    // of tower until it is moved.
    Take(scenario.cards);
    Tower& tower = Place(scenario.tower);

    // The tower meets them all at once, and so begins with the nearest.
    std::vector<Handle<MonsterUnit>> monsters;
    // Handles, not pointers: a monster that has died and been removed then compares equal to
    // nullptr instead of dangling.
    for (const Victim& victim : scenario.victims) monsters.emplace_back(&SetUpVictim(tower, victim));

    // The dead are gone before the end, so their hit points are noted as they fall.
    std::vector<int> hp(monsters.size());
    // The condition never holds, so the run always takes its full time; it serves only as a hook
    // that is called while time passes.
    RunUntil(
        [&] {
            // Once a monster is gone its last noted value is kept, which for a kill is what it had
            // left when it fell.
            for (std::size_t i = 0; i < monsters.size(); ++i) hp[i] = monsters[i] != nullptr ? monsters[i]->hp : hp[i];
            return false;
        },
        scenario.seconds);

    for (std::size_t i = 0; i < monsters.size(); ++i) {
        SCOPED_TRACE(i);
        const Victim& victim = scenario.victims[i];
        // Measured from the victim's own starting hit points, not from the maximum, as these may
        // differ.
        EXPECT_EQ(victim.hp - hp[i], victim.loses);

        const MonsterUnit* monster = monsters[i];
        // A dead monster may still be present for a while, so the flag is checked as well as the
        // handle.
        if (monster == nullptr || monster->isDead) continue;
        // A carried slow is expected to survive unchanged; without one, the slow must come from
        // the tower.
        const float slow = victim.carries == Buf::Slow ? carriedSlow : victim.slowedBy;
        // The multiplier is 1 for a monster at full speed, so an unslowed victim is expected to
        // give 0.
        EXPECT_NEAR(1 - monster->bufList.GetSpeedMul(), slow, 1e-4);
        EXPECT_EQ(monster->bufList.HasBuf(Buf::Stun), victim.stunned);

        // A push may last one step longer than its time.
        const Vec2 moved = CellOf(*monster) - CellOf(tower) - victim.at;
        // The slack grows with the push: 0.02 cells for a victim that should stand still, 0.23 for
        // a push of one cell and 0.44 for two.
        EXPECT_LE(glm::distance(moved, victim.moves), 0.02f + 0.21f * glm::length(victim.moves));
    }
}

// No prefix is given, so a test is called TowerAttackTest.Outcome/LogStuns, for example, and can
// be filtered by its scenario.
INSTANTIATE_TEST_SUITE_P(, TowerAttackTest, testing::ValuesIn(scenarios), testing::PrintToStringParamName());

}  // namespace

}  // namespace crystalhold
