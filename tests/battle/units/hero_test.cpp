/*
 * Tests the hero in a running battle: his weapons, the stick that walks him, his arrows,
 * regeneration, revival and the sums behind his stats. Rows and records are set up first, since
 * BeginArmed and Begin start the battle with them; after that a test moves time on and compares
 * hit points, places or animations with worked values. An unarmed or unmodified hero has 200 hit
 * points and walks 3 units a second, and the plain dummy monster has 1000 hit points.
 */
#include "battle/units/hero_test.h"

#include "battle/animation/sprite_animator.h"
#include "battle/stage/character_manager.h"
#include "battle/units/display/character_renderer.h"
#include "battle/units/display/revival_ui.h"
#include "battle/units/display/unit_ui.h"
#include "engine/core/time.h"

namespace crystalhold {

namespace {

// The damages are averages over a long run, not single blows, because the test multiplies them by
// the number of attacks.
struct WeaponCase {
    const char* skin;
    EquipRangeType rangeType;
    int damageAhead;   ///< In one attack, to the nearest monster,
    int damageBeyond;  ///< to one further along the same line,
    int damageBehind;  ///< and to one on the other side.
};

/// The weapon, its attacks a second, and the game's speed.
class WeaponTest : public HeroTest, public testing::WithParamInterface<std::tuple<WeaponCase, float, GameSpeed>> {};

TEST_P(WeaponTest, StrikesAgainAndAgain) {
    const auto [weapon, attackSpeed, gameSpeed] = GetParam();
    BeginArmed({weapon.skin, weapon.rangeType, attackSpeed, 4});
    stage().SetGameSpeed(gameSpeed);
    // All three stand within the range of 4, so a monster that takes no damage is spared by the
    // kind of weapon and not by distance.
    MonsterUnit* monsters[] = {&Spawn(dummy, {1.5f, 0}), &Spawn(dummy, {3, 0}), &Spawn(dummy, {-3, 0})};
    for (MonsterUnit* monster : monsters) monster->hp = monster->maxHp = 1'000'000;

    constexpr float seconds = 8;
    // RunFor counts real seconds, so the division gives 8 seconds of game time at either speed.
    RunFor(seconds / Time::timeScale());

    // A wait is rounded up to whole steps, and the last attack may still be on its way.
    const float attacks = seconds * attackSpeed;
    const int damages[] = {weapon.damageAhead, weapon.damageBeyond, weapon.damageBehind};
    for (int i = 0; i < 3; ++i) {
        const auto each = static_cast<float>(damages[i]);
        // The tolerance is one attack plus a tenth of them all. For 100 damage at 0.8 attacks a
        // second that is 640 give or take 164, and at 25 a second 20000 give or take 2100. With an
        // expected damage of 0 it shrinks to 0, so such a monster must stay untouched.
        EXPECT_NEAR(monsters[i]->maxHp - monsters[i]->hp, each * attacks, each * (1 + 0.1f * attacks)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Each, WeaponTest,
    testing::Combine(testing::Values(WeaponCase{"Weapon1", EquipRangeType::Area, 100, 100, 100},
                                     WeaponCase{"Weapon2", EquipRangeType::Melee, 133, 0, 0},
                                     WeaponCase{"Weapon3", EquipRangeType::TargetProjectile, 100, 0, 0},
                                     WeaponCase{"Weapon4", EquipRangeType::ProjectileArea, 100, 100, 0},
                                     WeaponCase{"Weapon5", EquipRangeType::Melee, 100, 0, 0}),
                     testing::Values(0.8f, 25.0f), testing::Values(GameSpeed::Normal, GameSpeed::Fast)),
    [](const auto& info) { return std::get<0>(info.param).skin + ("_" + std::to_string(info.index)); });

TEST_F(HeroTest, WithoutAWeaponHeDoesNotAttack) {
    Begin();
    // The monster stands on the hero's own cell, so distance cannot be what holds him back.
    const MonsterUnit& monster = Spawn(dummy, CellOf(hero()));
    RunFor(2);
    EXPECT_EQ(monster.hp, 1000);
    EXPECT_EQ(hero().attack(), 0);
}

TEST_F(HeroTest, TheStickWalksHimAtHisSpeedUntilItIsReleased) {
    BeginArmed({});
    Press(PixelOf(Vec2{0, 3}));
    MoveTo(PixelOf(Vec2{4, 3}));
    RunFor(1);
    EXPECT_EQ(hero().unitRenderer->currentMotion(), UnitMotion::Move);
    // The picture is mirrored to face right, hence the negative scale.
    EXPECT_LT(hero().unitRenderer->transform().localScale().x, 0);

    Release();
    RunFor(1);
    EXPECT_EQ(hero().unitRenderer->currentMotion(), UnitMotion::Idle);
    // He started at the origin, so one second at speed 3 brings him to x = 3, and the second after
    // the release must add nothing.
    EXPECT_LT(glm::distance(hero().GetPosition(), Vec2{3, 0}), 0.15f);
}

TEST_F(HeroTest, HisLegsStopAtWhateverMomentOfAnAttackTheStickIsLetGo) {
    // The long range keeps the monster within reach while he walks on, round after round.
    BeginArmed({.range = 20});
    Spawn(dummy, {0, 3}).hp = 1'000'000;
    const CharacterRenderer& look = *hero().unitRenderer;
    // Each round lets go one frame later into the attack, from 0 to 24 frames.
    for (int frames = 0; frames < 25; ++frames) {
        Press(PixelOf(Vec2{0, 3}));
        MoveTo(PixelOf(Vec2{4, 3}));
        ASSERT_TRUE(RunUntil([&] { return look.weapon->currentAnimName() == "Attack"; }));
        RunFrames(frames);
        Release();
        RunFor(0.4f);
        EXPECT_EQ(look.character->currentAnimName(), "Idle") << frames;
    }
}

TEST_F(HeroTest, AnArrowWhoseTargetDiesEndsWhereThatStood) {
    // At 0.2 attacks a second the next shot is 5 s away, so a single arrow is in play.
    BeginArmed({"Weapon3", EquipRangeType::TargetProjectile, 0.2f, 7});
    MonsterUnit& target = Spawn(dummy, {6, 0});
    const MonsterUnit& bystander = Spawn(dummy, {6, 0.7f});
    // This is the list of arrows waiting for reuse: it stays empty during the flight and holds the
    // arrow once that has ended.
    auto& arrows = (*stage().poolMgr->GetPool(PoolObjectType::Projectile))["HeroArrow"];
    RunFor(0.3f);
    target.Die(nullptr);
    ASSERT_TRUE(arrows.empty());

    RunFor(0.5f);
    ASSERT_EQ(arrows.size(), 1U);
    EXPECT_LT(glm::distance(arrows[0]->transform().position(), target.GetPosition()), 0.11f);
    EXPECT_EQ(bystander.hp, 1000);
}

TEST_F(HeroTest, DamageReductionNeverHeals) {
    BeginArmed({}, {{EquipSpecialOption::DmgReduce, 10}});
    hero().TakeDamage(60, nullptr);
    // The first hit costs 60 - 10 = 50. The second would come to 3 - 10 = -7 and has to count as
    // 0, or he would gain hit points.
    EXPECT_EQ(hero().hp, 150);
    hero().TakeDamage(3, nullptr);
    EXPECT_EQ(hero().hp, 150);
}

TEST_F(HeroTest, RegeneratesATenthMoreOnceHeHasRested) {
    BeginArmed({}, {{EquipSpecialOption::HpRegen, 3}});
    MonsterUnit& monster = Spawn(dummy, {1, 0});
    RunFor(0.1f);
    monster.Die(nullptr);
    hero().hp = 10;
    RunFor(2.1f);
    // Two ticks of 3 lead from 10 to 16. The third comes after enough rest and adds a tenth of 200
    // as well: 16 + 3 + 20 = 39.
    EXPECT_EQ(hero().hp, 16);
    RunFor(1);
    EXPECT_EQ(hero().hp, 39);
}

TEST_F(HeroTest, RevivesAtTheNexusAndIsATargetAgain) {
    AddRows("Monster",
            R"({"keyIndex":9,"resource":"Wolf","hp":10,"target":1,"attack":7,"attackSpd":0.1,"attackRange":2})");
    Begin();
    // He dies away from the nexus, so his place at the end shows that the revival moved him.
    hero().agent->Teleport({});
    hero().TakeDamage(200, nullptr);
    Spawn(9, CellOf(nexus()) + Vec2{1.5f, 2});

    RunFor(4.9f);
    EXPECT_TRUE(hero().isDead);
    EXPECT_TRUE(hero().unitUI->revivalUI->isLive());
    RunFor(0.3f);
    EXPECT_FALSE(hero().unitUI->revivalUI->isLive());
    // He comes back with all 200 hit points and takes one hit of 7. At 0.1 attacks a second there
    // is no time for another.
    EXPECT_EQ(hero().hp, 193);
    EXPECT_LT(glm::distance(hero().GetPosition(), nexus().GetPosition() + Vec2{0, 1.28f}), 0.05f);
}

TEST_F(HeroTest, BonusesCombineAsTheFormulasSay) {
    AddRows("Talent", R"({"keyIndex":0,"optionId":0,"value":0.5},{"keyIndex":1,"optionId":6,"value":0.25},
                         {"keyIndex":2,"optionId":1,"value":7},{"keyIndex":3,"optionId":109,"value":1},
                         {"keyIndex":4,"optionId":4,"value":30},{"keyIndex":5,"optionId":5,"value":4},
                         {"keyIndex":6,"optionId":2,"value":6},{"keyIndex":7,"optionId":8,"value":2})");
    AddRows("TowerUpgrade", R"({"keyIndex":0,"upgradeType":1,"ability":3,"value":0.5,"preUpgrade":99},
                               {"keyIndex":1,"upgradeType":1,"ability":5,"value":1.9,"preUpgrade":99},
                               {"keyIndex":2,"upgradeType":2,"ability":7,"value":100,"preUpgrade":99})");
    record.talents = {0, 1, 2, 3, 4, 5, 6, 7};
    BeginArmed({.attackSpeed = 2}, {{EquipSpecialOption::AttackSpeed, 0.25f},
                                    {EquipSpecialOption::HpRate, 0.5f},
                                    {EquipSpecialOption::MoveSpeed, 0.5f},
                                    {EquipSpecialOption::AttackRate, 0.25f}});
    const int plain = hero().attackBase() / 3;
    EXPECT_EQ(plain, stage().player().weapon->mainStat());

    // Both are wounded before the upgrades are held, so the test can see how current hit points
    // grow with the maximum.
    hero().hp = 100;
    nexus().hp = 500;
    for (const int upgradeId : {0, 1, 2}) Hold(upgradeId);
    stage().OnChangeCharacterMaxHp();
    stage().OnChangeNexusMaxHp();
    hero().AddBuf(UnitBufType::AttackUp, 9, 1);
    hero().AddBuf(UnitBufType::AttackSpeedUp, 9, 0.5f);
    hero().AddBuf(UnitBufType::MoveSpeedUp, 9, 1);
    hero().AddBuf(UnitBufType::HpRegenUp, 9, 2.9f);

    // The 2 comes from the AttackUp buff and the 1.25 from the AttackRate option.
    EXPECT_EQ(hero().attack(), static_cast<int>(plain * 3 * 2 * 1.25 * 1.5));
    // Bonuses to attack speed add up before they multiply: 2 x (1 + 0.25 + 0.25 + 0.5) = 4.
    EXPECT_FLOAT_EQ(hero().attackSpeed(), 4);
    EXPECT_FLOAT_EQ(hero().moveSpeed(), 9);
    EXPECT_EQ(hero().hpRegen(), 8);
    EXPECT_EQ(hero().dmgReduce(), 2);
    // 200 x 1.5 + 7 + 1.9 = 308.9, cut to 308. Before the upgrade it was 307, so the current hit
    // points rise by 1 as well.
    EXPECT_EQ(hero().maxHp, 308);
    EXPECT_EQ(hero().hp, 101);

    EXPECT_EQ(nexus().maxHp, 1130);
    stage().characterMgr->OnWaveEnd();
    // The upgrade lifted 500 to 600 along with the maximum, and the end of the wave heals 54. From
    // 1120 the same healing would pass the maximum and stops at 1130.
    EXPECT_EQ(nexus().hp, 654);
    nexus().hp = 1120;
    stage().characterMgr->OnWaveEnd();
    EXPECT_EQ(nexus().hp, 1130);
}

}  // namespace

}  // namespace crystalhold
