/*
 * Plays whole battles through the game driver, from the launch to the end of a stage, and checks
 * the outcome in the stage, the battle report and the player. `LaunchPlayer` has to come before
 * `Enter`, and settings in `def` before the launch that is to use them. A second launch within a
 * test shows what was kept beyond the running game.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "battle/model/battle_player.h"
#include "battle/model/battle_stage.h"
#include "battle/stage/character_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/tower_manager.h"
#include "battle/towers/tower.h"
#include "battle/units/hero/character_unit.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "foundation/startup/game_manager.h"
#include "playtest/battle_report.h"
#include "playtest/bot/bot.h"
#include "support/game_test.h"

namespace crystalhold {
namespace {

// The helpers return nothing because a fatal assertion needs that. Such a failure leaves just the
// helper, and the test itself runs on.
class BattlePlayTest : public GameTest {
protected:
    /// Starts the game, without waiting for the title screen to give way.
    void LaunchPlayer() { ASSERT_TRUE(LaunchToTitle().RunUntil(GameManager::init)); }

    // Can be called in the middle of a battle, which may show a `Card0` of its own. The frames
    // before the wait let the new scene take over.
    void Enter(int stageId) {
        StageManager::SetSelectedStageId(stageId);
        GameManager::LoadBattleScene();
        game().RunFrames(2);
        game().WaitFor("Card0");
    }

    // Looked up at each call, since a test can go through several battles, each with its own
    // manager.
    static StageManager& stage() { return *StageManager::instance(); }
    static StageState state() { return stage().stage().state; }
    static const UserPlayModel& user() { return UserPlayModel::main(); }
};

TEST_F(BattlePlayTest, ANewPlayerWinsTheFirstStageAndKeepsItsRewards) {
    LaunchPlayer();
    const int goldBefore = user().gold;
    Enter(0);

    Bot(game()).Play(600);

    ASSERT_EQ(state(), StageState::End_win);
    EXPECT_GT(stage().towerMgr->towerList().size(), 7);
    // The state and the towers of the battle are checked before this, the kept rewards after it.
    LaunchPlayer();
    EXPECT_EQ(user().stageProgress, 1);
    EXPECT_GT(user().gold, goldBefore + 50) << "the win alone brings 50, and the drops the rest";
    EXPECT_GE(user().scroll, 3);
}

// Takes the cards that are offered and does nothing else, so that choices do not hold up the
// battle. The 300 rounds bound the loop if the nexus stands.
TEST_F(BattlePlayTest, AnUndefendedNexusFalls) {
    LaunchPlayer();
    Enter(20);

    for (int second = 0; second < 300 && stage().isPlaying(); ++second) {
        if (GameDriver::CanTap("Card0")) game().Tap("Card0");
        game().RunFor(1);
    }

    game().WaitFor("BackToLobby");
    EXPECT_EQ(state(), StageState::End_fail);
    // The last hit may take more than was left, so the value can lie below 0.
    EXPECT_LE(ReportBattle()["nexusHp"], 0);
    EXPECT_EQ(user().stageProgress, 0);
}

TEST_F(BattlePlayTest, GivingUpLosesTheStageAndKeepsTheWaveReached) {
    LaunchPlayer();
    Enter(0);
    while (stage().stage().waveOrder() < 2 || !GameDriver::CanTap("Pause")) Bot(game()).Play(2);

    game().Tap("Pause");
    game().WaitFor("GiveUp");
    game().Tap("GiveUp");
    game().WaitFor("BackToLobby");

    EXPECT_EQ(state(), StageState::End_fail);
    LaunchPlayer();
    EXPECT_EQ(user().stageProgress, 0);
    // The wave order for which the loop above waited.
    EXPECT_EQ(user().waveProgress, 2);
}

TEST_F(BattlePlayTest, TheSeedDecidesTheBattle) {
    const auto battleOf = [this](std::uint64_t seed) {
        // Set before the launch, so that the whole run draws from this seed.
        def.engine.seed = seed;
        LaunchPlayer();
        Enter(1);
        Bot(game()).Play(70);
        return ReportBattle().dump();
    };
    LaunchPlayer();  // Making the player draws numbers that loading it does not.

    const std::string first = battleOf(5);

    EXPECT_EQ(battleOf(5), first);
    // Shows that the report does depend on the seed; without this, a report that never changes
    // would pass.
    EXPECT_NE(battleOf(6), first);
}

TEST_F(BattlePlayTest, TheBotPlacesEveryKindOfTowerOnAnyScreen) {
    // Three decks of five towers make the 15 kinds expected below. The screens differ in shape as
    // well as in size: 9:20, 3:4 and 9:16.
    const std::pair<const char*, Vec2> runs[] = {
        {"TowerSetting1", {1080, 2400}}, {"TowerSetting2", {1536, 2048}}, {"TowerSetting3", {540, 960}}};
    std::set<int> placed;
    for (const auto& [deck, screenSize] : runs) {
        def.device.screenSize = screenSize;
        LaunchPlayer();
        // Comes before the deck, because a preset takes only towers that are owned.
        game().Debug("GainTowers");
        game().Debug(deck);
        game().RunFor(1);
        Enter(2);
        // Hands over the whole deck at once, instead of waiting for the cards to offer each tower.
        for (const int towerId : user().character.towers) stage().player().AddTower(towerId);

        Bot(game()).Play(10);

        for (const Tower* tower : stage().towerMgr->towerList()) placed.insert(tower->data().keyIndex);
    }
    EXPECT_EQ(placed.size(), 15);
}

TEST_F(BattlePlayTest, TheSceneCanBeLeftInTheMiddleOfAnything) {
    const auto pressTower = [this](float seconds) {
        // Presses without letting go, so the press is still held when the scene is left. It needs
        // a tower on the field, which the bot's play beforehand provides.
        game().Press(Camera::main()->WorldToScreen(stage().towerMgr->towerList().front()->GetPosition()));
        game().RunFor(seconds);
    };
    const std::function<void()> doings[] = {
        [] {},
        [this] { game().Debug("OpenUpgrade"); },
        [&] { pressTower(0.3f); },
        [&] { pressTower(0.8f); },
        [this] { game().Tap("Pause"); },
        [] { stage().characterMgr->character()->Die(nullptr); },
        [] { stage().ClearStage(); },
    };
    LaunchPlayer();
    Enter(0);
    // The measure for each later entry: an object that outlives its scene would raise the count.
    const std::size_t objectsAtStart = World::current().objectCount();

    for (const auto& doing : doings) {
        Bot(game()).Play(12);
        while (!GameDriver::CanTap("Pause")) Bot(game()).Play(1);
        // Acts in the battle that the previous round entered. The empty action covers leaving a
        // battle that simply runs.
        doing();
        Enter(0);
        game().Release();

        EXPECT_EQ(World::current().objectCount(), objectsAtStart);
        EXPECT_FALSE(GameManager::isBlockOpened());
    }
    // The win comes from the `ClearStage` action, whose scene is left at once.
    EXPECT_EQ(user().stageProgress, 1) << "the request of the stage's end outlives its scene";
}

}  // namespace
}  // namespace crystalhold
