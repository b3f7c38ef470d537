/*
 * Drives the debug console as a user would, by its buttons, and checks what each action does to
 * the player, the battle and the saved data. `Use` returns only after the requests are done, so
 * the player can be checked right after it. A further `Launch` shows what was saved.
 */
#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/ui/inspection.h"
#include "foundation/startup/game_manager.h"
#include "foundation/tables/static_data_manager.h"
#include "progression/pipeline/controller_base.h"
#include "support/game_test.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;

// Serves to compare two moments: a redrawn choice shows other texts.
std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const TextReport& shown : VisibleTexts()) texts.push_back(shown.text);
    return texts;
}

class DebugConsoleTest : public GameTest {
protected:
    // Set in the constructor, which runs for each test before its first launch.
    DebugConsoleTest() { def.game.debugConsole = true; }

    /// Opens the console, presses one action and waits for its requests.
    void Use(std::string_view action) {
        game().Tap("DebugButton");
        game().RunFor(0.3f);
        game().Tap(action);
        game().Tap("DebugConsoleClose");
        ASSERT_TRUE(game().RunUntil([] { return !ControllerBase::IsProcessing(); }));
    }

    /// Starts the first stage and takes its opening card.
    void EnterBattle() {
        // Selects no stage, so it relies on the first one being the selection at the start.
        GameManager::LoadBattleScene();
        game().WaitFor("Card0");
        game().Tap("Card0");
    }

    static const UserPlayModel& user() { return UserPlayModel::main(); }
};

TEST_F(DebugConsoleTest, ADeckPresetTakesThoseOfItsTowersThatAreOwned) {
    Launch();
    Use("TowerSetting2");
    // A new player owns towers 0 to 4 and this preset names 5 to 9, so nothing is left for the
    // deck.
    EXPECT_THAT(user().character.towers, testing::IsEmpty());

    Use("GainTowers");
    Use("TowerSetting3");
    EXPECT_THAT(user().character.towers, ElementsAre(10, 11, 12, 13, 14));
    // The second preset replaces the deck of the first and does not add to it.
    Use("TowerSetting2");
    EXPECT_THAT(user().character.towers, ElementsAre(5, 6, 7, 8, 9));
}

TEST_F(DebugConsoleTest, DirectGrantsAreSavedWithTheNextRequest) {
    Launch();
    for (const char* action : {"GainDia", "GainTalentCoin", "OpenStage"}) Use(action);
    // The 100 of a new player and the 1000 of the grant.
    EXPECT_EQ(user().dia, 1100);

    // This is the request that carries the earlier grants into the save, so it has to come before
    // the launch.
    Use("GainEquips");
    Launch();

    EXPECT_EQ(user().dia, 1100);
    EXPECT_EQ(user().talentCoin, 100);
    EXPECT_EQ(user().stageProgress, StaticDataManager::instance().GetMaxStage());
    // The weapon of a new player and ten granted items.
    EXPECT_EQ(user().equipList.size(), 11);
}

TEST_F(DebugConsoleTest, TheBattleActionsSteerABattleAndDoNothingInTheLobby) {
    Launch();
    for (const char* action : {"OpenUpgrade", "ChangeUpgrade", "ClearStage"}) Use(action);
    EXPECT_EQ(user().stageProgress, 0);

    EnterBattle();
    Use("ChangeUpgrade");
    EXPECT_EQ(Time::timeScale(), 1) << "there is no choice to draw anew";

    Use("OpenUpgrade");
    game().RunFor(1);
    // Taken while the choice is open, as the state that the redraw has to change.
    const std::vector<std::string> offered = ShownTexts();
    Use("ChangeUpgrade");
    game().RunFor(1);
    EXPECT_NE(ShownTexts(), offered);
    // The choice is still open and holds the battle.
    EXPECT_EQ(Time::timeScale(), 0);

    Use("ClearStage");
    game().WaitFor("BackToLobby");
    EXPECT_EQ(user().stageProgress, 1);
}

TEST_F(DebugConsoleTest, AResetInAPausedBattleEndsInARunningLobbyAsANewPlayer) {
    def.game.artVersion = 2;
    Launch();
    // These two grants make the reset visible: without it there would be 1100 diamonds and more
    // than 5 towers.
    Use("GainDia");
    Use("GainTowers");
    EnterBattle();
    game().Tap("Pause");

    Use("ResetAccount");
    game().WaitForLobby();

    EXPECT_EQ(Scenes::activeName(), "MainScene2");
    // The pause had stopped time, and the reset has to start it again.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(user().dia, 100);
    // Shows that the new player was saved too, and not just put in place of the running one.
    Launch();
    EXPECT_EQ(user().towerList.size(), 5);
}

}  // namespace
}  // namespace crystalhold
