#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "battle/stage/stage_manager.h"
#include "engine/core/scenes.h"
#include "engine/platform/application.h"
#include "engine/text/json.h"
#include "foundation/startup/game_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/monkey.h"
#include "support/game_test.h"
#include "support/table_damage.h"

namespace crystalhold {
namespace {

using testing::Contains;
using testing::HasSubstr;

class DamagedTablesTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// Starts the game on the damaged table. It must either end with an error that names the table, or come to the
    /// lobby and survive a few gestures there and in a battle.
    void Play(const std::string& text, bool inBattle) {
        SCOPED_TRACE(text.substr(0, 300));
        assetFolder.Write("StaticData/" + GetParam(), text);
        errors.clear();
        GameDriver& driver = LaunchToTitle();
        ASSERT_TRUE(driver.RunUntil([] { return Application::exitCode() || GameManager::init(); }));
        if (Application::exitCode()) {
            EXPECT_EQ(Application::exitCode(), EXIT_FAILURE);
            EXPECT_THAT(errors, Contains(HasSubstr(std::filesystem::path(GetParam()).stem().string())));
            return;
        }
        driver.WaitForLobby();
        Monkey(driver, 1).Play(50);
        if (!inBattle) return;
        StageManager::SetSelectedStageId(0);
        GameManager::LoadBattleScene();
        driver.RunFrames(2);
        Monkey(driver, 2).Play(150);
    }
};

TEST_P(DamagedTablesTest, EndsTheGameWithAClearErrorOrKeepsItPlayable) {
    for (const DamagedTable& damaged : DamagedTables(GetParam())) Play(damaged.text, damaged.numbersOnly);
}

using DamagedTableBotTest = GameTest;

// The bot is the tool that plays the other tables' battles, so it must not stop at a strange one either.
TEST_F(DamagedTableBotTest, ThePlayerBotPlacesTowersOfNoWidth) {
    Json towers = ParseJson(BakedTable("Tower.json"));
    for (Json& row : towers["data"]) row["column"] = 0;
    assetFolder.Write("StaticData/Tower.json", towers.dump());
    ASSERT_TRUE(LaunchToTitle().RunUntil(GameManager::init));
    StageManager::SetSelectedStageId(0);
    GameManager::LoadBattleScene();
    game().RunFrames(2);
    game().WaitFor("Card0");

    Bot(game()).Play(30);
}

INSTANTIATE_TEST_SUITE_P(Tables, DamagedTablesTest, testing::ValuesIn(DesignTableFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return std::filesystem::path(info.param).stem().string();
                         });

}  // namespace
}  // namespace crystalhold
