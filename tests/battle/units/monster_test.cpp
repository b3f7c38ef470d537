/*
 * Tests monsters from their first step to the removal of their bodies: taking damage, choosing
 * targets, striking, shooting, being stunned and dying. Most tests place monsters on chosen cells,
 * run the battle for a measured time and read off hit points or positions. Those that need special
 * behaviour describe a monster of their own through BeginWith, others use the shared dummy or
 * walker.
 */
#include "battle/battle_test.h"
#include "battle/projectiles/monster_projectile.h"
#include "battle/stage/enemy_manager.h"
#include "battle/units/display/filled_sprite.h"
#include "battle/units/unit_agent.h"
#include "battle/units/unit_targetter.h"
#include "battle/units/utils.h"

namespace crystalhold {

namespace {

class MonsterTest : public BattleTest {
protected:
    static constexpr int custom = 9;

    // The fields complete a JSON object, so they come without braces or a trailing comma. The rows
    // go in before the battle begins, and the hero is moved to cell (5, 5) so that distances to
    // him are known.
    void BeginWith(const std::string& fields) {
        AddRows("Monster", R"({"keyIndex":9,"resource":"Archer","hp":101,"attack":10,)" + fields + "}");
        AddRows("Missile", R"({"keyIndex":1,"spd":10,"resource":"MonsterArrow"})");
        Begin();
        hero().agent->Teleport(WorldOf({5, 5}));
    }
};

TEST_F(MonsterTest, DamageIsTruncatedAndHostileValuesAreSafe) {
    Begin();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Converting NaN or an infinity to int is undefined in C++, so such damage needs handling of
    // its own. Here 12.9 costs 12, negative damage heals, NaN changes nothing and negative
    // infinity stops at the largest int.
    const std::pair<float, int> cases[] = {
        {12.9f, 988}, {0, 1000}, {-5, 1005}, {std::nanf(""), 1000}, {-infinity, std::numeric_limits<int>::max()}};
    for (const auto& [damage, hpAfter] : cases) {
        MonsterUnit& monster = Spawn(dummy, {0, 5});
        monster.TakeDamage(damage, nullptr);
        EXPECT_EQ(monster.hp, hpAfter) << damage;
        EXPECT_FALSE(monster.isDead) << damage;
    }

    MonsterUnit& monster = Spawn(dummy, {0, 5});
    int disappearances = 0;
    monster.OnDisappear.Bind([&](UnitBase&) { ++disappearances; });
    monster.TakeDamage(infinity, nullptr);
    // Neither a further hit nor a further death may report the same monster again.
    monster.TakeDamage(1, nullptr);
    monster.Die(nullptr);
    EXPECT_EQ(disappearances, 1);
    EXPECT_EQ(monster.AddBuf(UnitBufType::Slow, 1, 1), nullptr);
}

TEST_F(MonsterTest, WalksToTheNexusAndStrikesAtItsOwnPace) {
    BeginWith(R"("speed":5,"attackSpd":0.5)");
    MonsterUnit& monster = Spawn(custom, {0, 0});
    // The factors are applied and cut to whole numbers: 101 x 1.5 = 151.5 gives 151 hit points,
    // and 10 x 2.55 = 25.5 gives an attack of 25.
    monster.SetData(1.5f, 2.55f, 1);
    EXPECT_EQ(monster.hp, 151);

    ASSERT_TRUE(RunUntil([] { return nexus().hp < 1000; }, 3));
    EXPECT_EQ(nexus().hp, 975);
    // At 0.5 attacks a second, 4.2 s hold two more strikes of 25.
    RunFor(4.2f);
    EXPECT_EQ(nexus().hp, 925);

    nexus().hp = 250;
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(nexus().hpBarImg->fillAmount, 0.29f);
}

TEST_F(MonsterTest, AHunterTurnsToTheHeroItNoticesAndSparesTheNexus) {
    settings[EtcDataName::mob_range] = 4;
    BeginWith(R"("speed":5,"target":1)");
    // This hunter starts about 3.6 cells from the hero and the next one far across the field. At
    // speed 5 either could cover 15 units in 3 s, yet the nexus must stay whole.
    Spawn(custom, {2, 7});
    Spawn(custom, {-5, -5});
    RunFor(3);
    EXPECT_LT(hero().hp, 200);
    EXPECT_EQ(nexus().hp, 1000);
}

TEST_F(MonsterTest, AShotTakesItsTimeAndPassesOtherMonsters) {
    BeginWith(R"("target":2,"attackType":1,"missile":1,"attackRange":6,"attackSpd":0.1)");
    Spawn(custom, {0, 5});
    const MonsterUnit& between = Spawn(dummy, {2, 5});
    // Five cells are 3.2 units, which takes 0.32 s at speed 10, so the shot is still in the air
    // here.
    RunFor(0.3f);
    EXPECT_EQ(hero().hp, 200);
    RunFor(0.4f);
    EXPECT_EQ(hero().hp, 190);
    EXPECT_EQ(between.hp, 1000);
}

TEST_F(MonsterTest, AShotThatTouchesTwoUnitsAtOnceHurtsOneAndIsPooledOnce) {
    Begin();
    const Vec2 spot = nexus().transform().position();
    // With the agent off, the hero can be put inside the nexus and stays there.
    hero().agent->SetEnable(false);
    hero().transform().SetPosition(spot);

    auto* shot = stage().CreateProjectile<MonsterProjectile>("MonsterArrow");
    shot->transform().SetPosition(spot);
    shot->Initialize({1, 0}, 10, 1, 10);
    RunFor(0.1f);
    // The losses of both are summed, because either may be the one that is hit, but not both.
    EXPECT_EQ(200 - hero().hp + 1000 - nexus().hp, 10);
    EXPECT_TRUE(shot->isReleased());

    // A shot pooled twice would be handed out twice by the two creations below.
    shot->Release();
    EXPECT_EQ(stage().CreateProjectile<MonsterProjectile>("MonsterArrow"), shot);
    EXPECT_NE(stage().CreateProjectile<MonsterProjectile>("MonsterArrow"), shot);
}

TEST_F(MonsterTest, AStunHoldsItAndItsKnockback) {
    Begin();
    MonsterUnit& monster = Spawn(dummy, {0, 5});
    monster.AddBuf(UnitBufType::Stun, 1, 0);
    // The knockback waits for the stun to end. Its 0.19 s fill ten steps of 0.02 s, so it carries
    // the monster 5 x 0.2 = 1 unit.
    monster.SetKnockback({5, 0}, 0.19f);
    RunFor(0.9f);
    EXPECT_NEAR(monster.GetPosition().x, 0, 0.01f);
    RunFor(0.5f);
    EXPECT_NEAR(monster.GetPosition().x, 1, 0.01f);
}

TEST_F(MonsterTest, ItsBodyLiesForTwoSecondsAndIsNoTarget) {
    Begin();
    const Handle monster = &Spawn(dummy, {0, 5});
    monster->Die(nullptr);
    // The dead monster drops out of the search at once, although its object exists for about two
    // seconds more.
    EXPECT_TRUE(Utils::GetMonsterListInRange(monster->GetPosition(), 1).empty());
    RunFor(1.9f);
    EXPECT_NE(monster, nullptr);
    RunFor(0.2f);
    EXPECT_EQ(monster, nullptr);
}

TEST_F(MonsterTest, StandsStillOnceTheNexusHasFallen) {
    Begin();
    const MonsterUnit& monster = Spawn(walker, {0, 8});
    RunFor(0.5f);
    nexus().TakeDamage(1000, nullptr);
    EXPECT_FALSE(stage().isPlaying());

    // The monster gets a moment to come to rest, since the places are then compared exactly.
    RunFor(0.3f);
    const Vec2 place = monster.GetPosition();
    RunFor(1);
    EXPECT_EQ(monster.GetPosition(), place);
}

TEST_F(MonsterTest, ATargetterKeepsItsTargetUntilItIsLostAndThenTakesTheNearest) {
    Begin();
    GameObject& post = GameObject::Create("Post");
    post.transform().SetPosition(WorldOf({3, 3}));
    post.Add<CircleCollider>(3.0f);
    const auto& targetter = post.Add<UnitTargetter>();

    // The first one spawned is the farthest of the four and still remains the target, though
    // another stands one cell from the post.
    MonsterUnit& first = Spawn(dummy, {3, 7});
    MonsterUnit& second = Spawn(dummy, {0, 3});
    MonsterUnit& third = Spawn(dummy, {3, 1});
    MonsterUnit& nearest = Spawn(dummy, {4, 3});
    RunFor(0.1f);
    EXPECT_EQ(targetter.currentTarget(), &first);

    first.Die(nullptr);
    EXPECT_EQ(targetter.currentTarget(), &nearest);
    // Leaving the range is noticed after time has run, while death, destruction and deactivation
    // take effect at once.
    nearest.Teleport(WorldOf({-6, -6}));
    RunFor(0.1f);
    EXPECT_EQ(targetter.currentTarget(), &third);
    third.object().Destroy();
    EXPECT_EQ(targetter.list(), std::vector<UnitBase*>{&second});
    post.SetActive(false);
    EXPECT_EQ(targetter.currentTarget(), nullptr);
}

}  // namespace

}  // namespace crystalhold
