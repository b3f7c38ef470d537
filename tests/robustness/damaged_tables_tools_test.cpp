#include <algorithm>
#include <array>
#include <climits>
#include <fstream>
#include <functional>
#include <ranges>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "engine/text/json.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace crystalhold {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;

Json BakedTable(const std::string& table) {
    std::ifstream file(Resources::DefaultFolder() / "StaticData" / (table + ".json"), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return ParseJson(text.str());
}

/// A design table that the game meets without falling over, and that the tools must meet too.
struct Damage {
    std::string name;
    std::string table;
    std::function<void(Json& rows)> change;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

void KeepFirst(Json& rows, std::size_t count) {
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(std::min(count, rows.size())), rows.end());
}

void DropMember(Json& rows, const std::string& member) {
    for (Json& row : rows) row.erase(member);
}

void DropWhere(Json& rows, const std::string& member, int value) {
    Json kept = Json::array();
    for (const Json& row : rows) {
        if (row.value(member, -1) != value) kept.push_back(row);
    }
    rows = kept;
}

void SetEvery(Json& rows, const std::string& member, const Json& value) {
    for (Json& row : rows) row[member] = value;
}

const std::vector<Damage> damages{
    {"TowerOfOneRow", "Tower", [](Json& rows) { KeepFirst(rows, 1); }},
    {"TowerWithoutKeys", "Tower", [](Json& rows) { DropMember(rows, "keyIndex"); }},
    {"TowerWithoutTheFirstDeckTower", "Tower", [](Json& rows) { rows.erase(rows.begin()); }},
    {"TowerEmpty", "Tower", [](Json& rows) { rows.clear(); }},
    {"TowerOfNoSize", "Tower", [](Json& rows) { SetEvery(rows, "row", 0); }},
    {"WaveRowsWithoutMembers", "Wave",
     [](Json& rows) {
         for (Json& row : rows) row = {{"keyIndex", row["keyIndex"]}};
     }},
    {"WaveOfMissingMonsters", "Wave", [](Json& rows) { SetEvery(rows, "monster1Id", 99); }},
    {"StageWithoutWaves", "Wave", [](Json& rows) { DropWhere(rows, "stageId", 0); }},
    {"StageEmpty", "Stage", [](Json& rows) { rows.clear(); }},
    {"StageWithoutKeys", "Stage", [](Json& rows) { DropMember(rows, "keyIndex"); }},
    {"StageOfEndlessCost", "Stage", [](Json& rows) { SetEvery(rows, "cost", INT_MAX); }},
    {"LevelWithoutThePlayersLevel", "Level", [](Json& rows) { rows.erase(rows.begin(), rows.begin() + 2); }},
    {"EtcDataEmpty", "EtcData", [](Json& rows) { rows.clear(); }},
    {"EtcDataOfHalfTheValues", "EtcData", [](Json& rows) { KeepFirst(rows, rows.size() / 2); }},
    {"CharacterEmpty", "Character", [](Json& rows) { rows.clear(); }},
    {"CharacterWithoutTheNexus", "Character", [](Json& rows) { KeepFirst(rows, 1); }},
    {"TowerUpgradeEmpty", "TowerUpgrade", [](Json& rows) { rows.clear(); }},
    {"TowerUpgradeOfMissingTowers", "TowerUpgrade", [](Json& rows) { SetEvery(rows, "towerId", 99); }},
    {"TowerGradeEmpty", "TowerGrade", [](Json& rows) { rows.clear(); }},
    {"MonsterOfOneRow", "Monster", [](Json& rows) { KeepFirst(rows, 1); }},
    {"EquipEmpty", "Equip", [](Json& rows) { rows.clear(); }},
    {"EquipGradeEmpty", "EquipGrade", [](Json& rows) { rows.clear(); }},
    {"TalentEmpty", "Talent", [](Json& rows) { rows.clear(); }},
    {"RewardEmpty", "Reward", [](Json& rows) { rows.clear(); }},
    // Makes every card of a choice worth less than nothing, unless it is of the first tower.
    {"TowerOfNegativeAttacks", "Tower",
     [](Json& rows) {
         for (Json& row : rows | std::views::drop(1)) row["attack"] = -1e6;
     }},
};

/// A script for each tool, and the answers that it gives when it succeeds. The career comes first: it may win the
/// first stage, which a trial plays regardless and after which the bot's battle is simply the next one.
struct Tool {
    const char* script;
    std::size_t answers;
};

constexpr std::array<Tool, 3> tools{{
    {"career 1", 1},
    {"until StartButton\ntrial 0", 1},
    {"until StartButton\ntap StartButton\nbot 20", 0},
}};

class DamagedTablesToolsTest : public GameTest, public testing::WithParamInterface<Damage> {};

// Each tool either does its work or fails, as a command of a script does, for a reason that lies in the tables.
TEST_P(DamagedTablesToolsTest, TheBotTrialAndCareerAnswerOrFailWithAReason) {
    Json table = BakedTable(GetParam().table);
    GetParam().change(table["data"]);
    assetFolder.Write("StaticData/" + GetParam().table + ".json", table.dump());

    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.script);
        errors.clear();
        GameDriver& driver = LaunchToTitle();
        std::istringstream script(tool.script);
        std::ostringstream answers;
        try {
            RunScript(driver, script, answers);
            EXPECT_EQ(std::ranges::count(answers.str(), '\n'), tool.answers) << answers.str();
        } catch (const std::runtime_error& error) {
            // Anything else escapes and fails the test, and so does a tool that loses its way among the controls.
            EXPECT_THAT(error.what(), AnyOf(HasSubstr("There is no stage"), HasSubstr("No battle is running"),
                                            HasSubstr("lost every time"), HasSubstr("more than ever comes back"),
                                            HasSubstr("left the battle"), HasSubstr("The game quit")));
            // A game that ends on a table names it in its log.
            if (Application::exitCode()) EXPECT_THAT(errors, Contains(HasSubstr(GetParam().table)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, DamagedTablesToolsTest, testing::ValuesIn(damages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

}  // namespace
}  // namespace crystalhold
