#include <climits>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "battle/stage/stage_manager.h"
#include "engine/core/scenes.h"
#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "engine/text/json.h"
#include "foundation/startup/game_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/monkey.h"
#include "support/game_test.h"

namespace crystalhold {
namespace {

using testing::Contains;
using testing::HasSubstr;

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

/// The table with every number of every row but the key replaced by `value`.
std::string WithEveryNumber(const Json& table, const Json& value) {
    Json damaged = table;
    for (Json& row : damaged["data"]) {
        for (auto member = row.begin(); member != row.end(); ++member) {
            if (member->is_number() && member.key() != "keyIndex") *member = value;
        }
    }
    return damaged.dump();
}

/// The table with each member of its first row in turn replaced by a value of the wrong kind.
std::vector<std::string> WithEachMemberOfTheFirstRowWrong(const Json& table) {
    std::vector<std::string> damaged;
    if (table["data"].empty()) return damaged;
    for (const auto& member : table["data"][0].items()) {
        Json changed = table;
        changed["data"][0][member.key()] = member.value().is_string() ? Json(7) : Json("x");
        damaged.push_back(changed.dump());
    }
    return damaged;
}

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
    const std::string baked = ReadFile(Resources::DefaultFolder() / "StaticData" / GetParam());
    const Json table = ParseJson(baked);

    for (const std::string& text : {baked.substr(0, baked.size() / 2), std::string(R"({"data":[]})"),
                                    std::string(R"({"data":{}})"), std::string("[]")}) {
        Play(text, false);
    }
    for (const std::string& text : WithEachMemberOfTheFirstRowWrong(table)) Play(text, false);
    for (const Json& value : {Json(0), Json(-1), Json(INT_MAX), Json(1e300)}) {
        Play(WithEveryNumber(table, value), true);
    }
}

using DamagedTableBotTest = GameTest;

// The bot is the tool that plays the other tables' battles, so it must not stop at a strange one either.
TEST_F(DamagedTableBotTest, ThePlayerBotPlacesTowersOfNoWidth) {
    Json towers = ParseJson(ReadFile(Resources::DefaultFolder() / "StaticData/Tower.json"));
    for (Json& row : towers["data"]) row["column"] = 0;
    assetFolder.Write("StaticData/Tower.json", towers.dump());
    ASSERT_TRUE(LaunchToTitle().RunUntil(GameManager::init));
    StageManager::SetSelectedStageId(0);
    GameManager::LoadBattleScene();
    game().RunFrames(2);
    game().WaitFor("Card0");

    Bot(game()).Play(30);
}

INSTANTIATE_TEST_SUITE_P(Tables, DamagedTablesTest,
                         testing::Values("Character.json", "Equip.json", "EquipGrade.json", "EquipOption.json",
                                         "EtcData.json", "Level.json", "Missile.json", "Monster.json", "Reward.json",
                                         "Stage.json", "Talent.json", "Tower.json", "TowerGrade.json",
                                         "TowerUpgrade.json", "Wave.json", "Localize/Localize.json"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return std::filesystem::path(info.param).stem().string();
                         });

}  // namespace
}  // namespace crystalhold
