/*
 * Follows towers, and the shots and effects they set off, through events in mid-battle: a move, a
 * removal, a target's death, a change of game speed or a chain of blasts. The tests place towers
 * and monsters through the shared fixture, let time run and read how many hit points were lost.
 * Those that play several rounds in one battle empty the field between them, after which
 * references to the old towers and monsters must not be used. Two projectiles are also launched
 * directly, without an attack, and the turret head is checked for its directions.
 */
#include "battle/map/map_manager.h"
#include "battle/projectiles/towers/hook_projectile.h"
#include "battle/projectiles/towers/thunder_projectile.h"
#include "battle/stage/enemy_manager.h"
#include "battle/stage/tower_manager.h"
#include "battle/towers/ranged/minigun_tower.h"
#include "battle/towers/ranged/thunder_tower.h"
#include "battle/towers/renderers/direction8_renderer.h"
#include "battle/towers/tower_test.h"
#include "battle/units/unit_agent.h"
#include "engine/render/world/sprite_renderer.h"

namespace crystalhold {

namespace {

using enum UpgradeCustomAbility;

class TowerLifeTest : public TowerTest {
protected:
    // Takes the first entry until each list is empty, since a removal shrinks the list that is
    // being read.
    static void ClearField() {
        while (!stage().towerMgr->towerList().empty()) stage().towerMgr->RemoveTower(*stage().towerMgr->towerList()[0]);
        while (!stage().enemyMgr->list().empty()) stage().enemyMgr->RemoveEnemy(*stage().enemyMgr->list()[0]);
        // Comes after the removals, so that the next round's towers meet the collider tiles of an
        // empty field.
        stage().mapMgr->UpdateColliderTile();
    }

    /// Every custom upgrade, with numbers that make each take effect.
    static std::vector<Card> AllCards() {
        std::vector<Card> cards;
        // Relies on the upgrade ids running from 1 to Booster_DurationUp without a gap; an upgrade
        // added after that one would be left out.
        for (int id = 1; id <= static_cast<int>(Booster_DurationUp); ++id) {
            // Value 0.3, probability 0.5 and duration 3. At one half, effects of chance both
            // happen and fail to happen during a run.
            cards.push_back({static_cast<UpgradeCustomAbility>(id), 0.3f, 0.5f, 3});
        }
        return cards;
    }
};

TEST_F(TowerLifeTest, TowersThatWaitForTheirAnimationKeepFiringAtBothSpeeds) {
    BeginWith({}, 2);
    for (const GameSpeed speed : {GameSpeed::Normal, GameSpeed::Fast}) {
        for (const Kind kind : {Kind::Missile, Kind::Hook, Kind::Gas}) {
            SCOPED_TRACE(testing::Message()
                         << "tower " << static_cast<int>(kind) << ", speed " << static_cast<int>(speed));
            const Tower& tower = Place(kind);
            SpawnBy(tower, InReachOf(tower));
            stage().SetGameSpeed(speed);

            int attacks = 0;
            // Counts the attack clip's arrivals at frame 3, and so the attacks whose animation
            // really got that far.
            tower.turretRenderer->attack->SetEventFrame([&attacks] { ++attacks; }, 3);
            // Divided by the time scale, so that both speeds play the same 6 seconds of battle.
            RunFor(6 / stage().ingameTimeScale());
            // At 2 attacks a second, 6 seconds hold at most 12; the lower bound leaves room for a
            // late start and for waiting on the clip.
            EXPECT_GE(attacks, 9);
            EXPECT_LE(attacks, 12);
            // Nine hits of 10 make 90. Gas harms only through its poison's small ticks, so far
            // less is asked of it.
            EXPECT_GE(Lost(*stage().enemyMgr->list()[0]), kind == Kind::Gas ? 8 : 90);
            // Frees the cell for the next tower, and makes the next monster the first of the list
            // again.
            ClearField();
        }
    }
}

TEST_F(TowerLifeTest, ARangeCardReachesSomeTowersAtOnceAndOthersWhenMoved) {
    const std::vector<Card> cards{{Flame_RangeUp, 2}, {Sniper_RangeUp, 2}};
    // The cards are in the table but not yet held, so both monsters stand just out of reach.
    BeginWith(cards);
    Tower& flame = Place(Kind::FlameShot, {-8, 7});
    const MonsterUnit& ofFlame = SpawnBy(flame, {6.5f, 0});
    const MonsterUnit& ofSniper = SpawnBy(Place(Kind::Sniper, {5, -11}), {0, 12.5f});
    // With nothing to shoot at, the towers do not spend the one attack that their speed allows
    // them in this test.
    RunFor(1.5f);

    Take(cards);
    RunFor(2);
    // The sniper reaches farther as soon as the card is held, whereas the flame tower keeps its
    // old box.
    EXPECT_EQ(Lost(ofSniper), 10);
    EXPECT_EQ(Lost(ofFlame), 0);

    // A move to the cell it already stands on is enough to make the flame tower take up its new
    // range.
    ASSERT_TRUE(stage().towerMgr->MoveTower(flame, flame.cellPos()));
    RunFor(0.2f);
    EXPECT_EQ(Lost(ofFlame), 10);
}

// The Booster in the lane is rolled over and the Energy tower at {3, -6} stands beside it, so the
// monster at 3.2 cells is hurt. The Energy tower at {1, -3} breaks the log before it comes to the
// one at 6.8.
TEST_F(TowerLifeTest, ALogCrossesTrapsAndBreaksOnBuildingsInItsLane) {
    BeginWith({});
    const Tower& log = Place(Kind::Log, {0, -8});
    Place(Kind::Energy, {3, -6});
    Place(Kind::Booster, {0, -6});
    Place(Kind::Energy, {1, -3});
    const MonsterUnit& before = SpawnBy(log, {0, 3.2f});
    const MonsterUnit& behind = SpawnBy(log, {0, 6.8f});
    RunFor(3);
    EXPECT_GT(Lost(before), 0);
    EXPECT_EQ(Lost(behind), 0);
}

TEST_F(TowerLifeTest, AShotThatLosesItsTargetOnlyBurstsIfItIsGas) {
    BeginWith({});
    for (const auto& [kind, hurts] : {std::pair(Kind::Missile, false), std::pair(Kind::Gas, true)}) {
        const Tower& tower = Place(kind);
        MonsterUnit& target = SpawnBy(tower, {0, 5.5f});
        // At 1.2 cells from the target it is inside the burst of either shot, so only the loss of
        // the target can spare it.
        const MonsterUnit& bystander = SpawnBy(tower, {1.2f, 5.5f});
        // Long enough for the shot to leave and too short for it to arrive, so that the target
        // dies while it is under way.
        RunFor(0.17f);
        target.Die(nullptr);
        RunFor(2.5f);
        EXPECT_EQ(Lost(bystander) > 0, hurts);
        ClearField();
    }
}

TEST_F(TowerLifeTest, ChainReactionsClearADenseCrowd) {
    const std::vector<Card> cards{{Flame_Explosion, 1}, {Freeze_SlowExplosion, 1}};
    BeginWith(cards);
    Take(cards);
    for (const auto& [kind, buf] :
         {std::pair(Kind::FlameShot, UnitBufType::FlameBurn), {Kind::Freeze, UnitBufType::Slow}}) {
        for (int i = 0; i < 400; ++i) {
            // Twenty columns and twenty rows, 0.6 cells apart: the last monster, i = 399, stands
            // at {5.9, 8.4}.
            MonsterUnit& monster = Spawn(dummy, Vec2(i % 20, i / 20) * 0.6f + Vec2{-5.5f, -3});
            // A single hit of 10 kills, so that each death can set off the next.
            monster.hp = 10;
            // The mark that lets a death explode, burning for the flame tower and slowed for the
            // freeze tower; its strength of 0 does nothing else.
            monster.AddBuf(buf, 100, 0);
        }
        Place(kind, kind == Kind::Freeze ? Vec2i{0, -6} : Vec2i{7, 0});
        // A tenth of a second for all 400, so the blasts have to run through the crowd almost at
        // once.
        RunFor(0.1f);
        EXPECT_EQ(stage().enemyMgr->GetAliveCount(), 0);
        RunFor(2.5f);
        ClearField();
    }
}

// Beyond its assertion, this is for the sanitizers.
TEST_F(TowerLifeTest, ATowerCanBeMovedAndRemovedAtAnyMomentOfItsWork) {
    BeginWith(AllCards(), 2);
    Take(AllCards());
    // Covers every kind as long as Booster stays the last of them.
    for (int id = 0; id <= static_cast<int>(Kind::Booster); ++id) {
        const auto kind = static_cast<Kind>(id);
        // The moments fall before, during and after an attack. The bomb waits ten seconds, so its
        // last moment lies just beyond that.
        for (const float moment : {0.05f, 0.12f, 0.35f, kind == Kind::Bomb ? 10.1f : 1.2f}) {
            Place(Kind::Energy, {4, -8});
            Tower& tower = Place(kind);
            hero().agent->Teleport(tower.GetPosition() + Vec2{0, -1.5f});
            // Six monsters at 1 to 2.5 times the reachable offset, with 8, 16, 32, 64, 128 and 256
            // hit points, so that some die early and others live on.
            for (int i = 0; i < 6; ++i)
                SpawnBy(tower, InReachOf(tower) * (1 + 0.3f * static_cast<float>(i))).hp = 8 << i;

            RunFor(moment);
            ASSERT_TRUE(stage().towerMgr->MoveTower(tower, tower.cellPos() + Vec2i{0, -1}));
            RunFrames(6);
            stage().towerMgr->RemoveTower(tower);
            // Whatever is still in flight or waiting now comes due with its tower gone.
            RunFor(1.5f);
            ClearField();
        }
    }
}

TEST_F(TowerLifeTest, ShotsAndBurnsOutliveTheirTower) {
    const std::vector<Card> cards{{Flame_Burn, 1, 0, 2.2f}};
    BeginWith(cards);
    Take(cards);
    Tower& flame = Place(Kind::FlameShot, {7, 8});
    Tower& gun = Place(Kind::Minigun);
    const MonsterUnit& burning = SpawnBy(flame, {-2, 0});
    const MonsterUnit& shotAt = SpawnBy(gun, {0, 6});
    RunFor(0.1f);
    // Makes sure that the bullet is still under way; had it landed already, the removal would
    // prove nothing about shots.
    ASSERT_EQ(Lost(shotAt), 0);

    stage().towerMgr->RemoveTower(flame);
    stage().towerMgr->RemoveTower(gun);
    RunFor(3);
    EXPECT_EQ(Lost(shotAt), 10);
    // The attack deals 10, and the burn of 2.2 seconds ticks twice for 10 * 1 each, although its
    // tower is gone.
    EXPECT_EQ(Lost(burning), 30);
}

TEST_F(TowerLifeTest, AnInstantMinigunHitsWithoutABullet) {
    BeginWith({});
    // A cast to a reference throws if the tower is of another type, so a wrong one cannot go
    // unnoticed.
    auto& gun = dynamic_cast<MinigunTower&>(Place(Kind::Minigun));
    gun.attackType = MinigunTower::AttackType::Instant;
    const MonsterUnit& monster = SpawnBy(gun, {0, 6});
    // The same distance and time as in the test above, where a bullet had not yet arrived.
    RunFor(0.1f);
    EXPECT_EQ(Lost(monster), 10);
    // No bullet may follow and hit a second time.
    RunFor(1);
    EXPECT_EQ(Lost(monster), 10);
}

TEST_F(TowerLifeTest, TheBallOfLightningLeapsToTheNearestUntilItsCountIsReached) {
    BeginWith({});
    Tower& tower = Place(Kind::Energy);
    std::vector<MonsterUnit*> monsters;
    // Spawned out of order of distance, so that a leap to the next in the list would give other
    // losses than a leap to the nearest.
    for (const float y : {3.0f, 8.0f, 4.0f, 6.0f}) monsters.push_back(&SpawnBy(tower, {0, y}));

    auto* ball = stage().CreateProjectile<ThunderProjectile>("ThunderProjectile");
    ball->transform().SetPosition(tower.GetPosition());
    ball->Initialize(tower, *monsters[0], 7, 0, 10, 3, 3, {}, &ThunderTower::GiveDamage);
    RunFor(2);

    std::vector<int> losses;
    for (const MonsterUnit* monster : monsters) losses.push_back(Lost(*monster));
    // From the monster at 3 the ball leaps to 4 and then 6, and has used up its count before 8.
    EXPECT_EQ(losses, (std::vector{7, 0, 7, 7}));
    EXPECT_TRUE(ball->isReleased());
}

TEST_F(TowerLifeTest, TheThrownClawStartsAtItsTowerAndHitsOnce) {
    BeginWith({});
    Tower& tower = Place(Kind::Energy);
    MonsterUnit& monster = SpawnBy(tower, {0, 4});

    auto* claw = stage().CreateProjectile<HookProjectile>("HookProjectile");
    claw->Initialize(
        tower, monster, 7, 10, SpriteDirection::Left, {},
        [](UnitBase& target, StageManager&, Tower* from, float damage) { target.TakeDamage(damage, from); });
    // Checked before time runs: Initialize itself puts the claw at its tower, whereas the ball
    // above was positioned by the test.
    EXPECT_EQ(claw->transform().position(), tower.GetPosition());
    RunFor(1);
    EXPECT_EQ(Lost(monster), 7);
}

TEST_F(TowerLifeTest, AHeadFacesItsEightSectorsAndMirrorsTheRightOnes) {
    using enum TurretDirection;
    BeginWith({});
    Direction8Renderer& head = *Place(Kind::Sniper).turretRenderer->headIdle;
    // Angles are in degrees, with 0 to the right and 90 up. A sector is 45 degrees wide and owns
    // its upper border: 22.5 is still Right and 22.6 is RightUp. The right-hand directions borrow
    // the left-hand sprites with a scale of -1.
    const struct {
        float angle;
        TurretDirection direction;
        const SpriteFrames& sprites;
        float scaleX;
    } sectors[] = {{22.5f, Right, head.leftSprites, -1},
                   {22.6f, RightUp, head.leftUpSprites, -1},
                   {112.5f, Up, head.upSprites, 1},
                   {157.5f, LeftUp, head.leftUpSprites, 1},
                   {157.6f, Left, head.leftSprites, 1},
                   {-112.5f, LeftDown, head.leftDownSprites, 1},
                   {-157.5f, Left, head.leftSprites, 1},
                   {-67.5f, Down, head.downSprites, 1},
                   {-22.5f, RightDown, head.leftDownSprites, -1}};
    for (const auto& sector : sectors) {
        SCOPED_TRACE(sector.angle);
        head.SetDirectionByAngle(sector.angle);
        EXPECT_EQ(head.direction(), sector.direction);
        // No time has passed since the turn, so the head must show the first frame of its new
        // direction at once.
        EXPECT_EQ(head.spriteRenderer->sprite, sector.sprites.at(0));
        EXPECT_EQ(head.spriteRoot->localScale().x, sector.scaleX);
    }
}

class BombVersionTest : public TowerTest, public testing::WithParamInterface<const char*> {};

TEST_P(BombVersionTest, ExplodesOnceAndReturnsToItsPool) {
    // Set before the battle begins, so that the bomb is loaded in this version.
    AssetLoader::SetResourceVersion(GetParam());
    BeginWith({});
    const MonsterUnit& monster = SpawnBy(Place(Kind::Bomb), {0, 3});
    RunFor(13);
    EXPECT_EQ(Lost(monster), 10);
    // After one explosion the pool holds the bomb exactly once: it has been given back, and not
    // twice.
    EXPECT_EQ(stage().poolMgr->GetPool(PoolObjectType::SpecialObject)->at("BombObject").size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(, BombVersionTest, testing::Values("Version1", "Version2", "Version3"));

}  // namespace

}  // namespace crystalhold
