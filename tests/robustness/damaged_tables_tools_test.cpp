#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <functional>
#include <ranges>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/platform/application.h"
#include "engine/text/json.h"
#include "playtest/career/trial.h"
#include "playtest/script.h"
#include "support/game_test.h"
#include "support/table_damage.h"

namespace crystalhold {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// A design table that the game meets without falling over, and that the tools must meet too.
struct Damage {
    std::string name;
    std::string table;
    std::function<void(Json& rows)> change;
    /// For the career, the trial and the bot of `tools`, the reason for which each fails, or null where it answers.
    std::array<const char*, 3> failures{};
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

void RaiseEvery(Json& rows, const std::string& member) {
    for (Json& row : rows) row[member] = row.value(member, 0) + 1;
}

constexpr const char* noStage = "There is no stage 0";
constexpr const char* noBattle = "No battle is running";
constexpr const char* leftTheBattle = "The game left the battle before its end";

const std::vector<Damage> damages{
    {"TowerOfOneRow", "Tower", [](Json& rows) { KeepFirst(rows, 1); }},
    {"TowerWithoutKeys", "Tower", [](Json& rows) { DropMember(rows, "keyIndex"); }},
    {"TowerWithoutTheFirstDeckTower", "Tower", [](Json& rows) { rows.erase(rows.begin()); }},
    {"TowerEmpty", "Tower", [](Json& rows) { rows.clear(); }, {"Stage 0 was lost every time"}},
    {"TowerOfNoSize", "Tower", [](Json& rows) { SetEvery(rows, "row", 0); }},
    {"WaveRowsWithoutMembers",
     "Wave",
     [](Json& rows) {
         for (Json& row : rows) row = {{"keyIndex", row["keyIndex"]}};
     },
     {leftTheBattle, leftTheBattle, leftTheBattle}},
    {"WaveOfMissingMonsters", "Wave", [](Json& rows) { SetEvery(rows, "monster1Id", 99); }},
    {"StageWithoutWaves", "Wave", [](Json& rows) { DropWhere(rows, "stageId", 0); }, {noStage, noStage, noBattle}},
    {"StageWithoutItsFirstWave",
     "Wave",
     [](Json& rows) { RaiseEvery(rows, "waveOrder"); },
     {"The battle did not begin", "The battle did not begin", leftTheBattle}},
    {"StageEmpty", "Stage", [](Json& rows) { rows.clear(); }, {noStage, noStage, noBattle}},
    {"StageWithoutKeys", "Stage", [](Json& rows) { DropMember(rows, "keyIndex"); }},
    // A trial enters the stage free of charge.
    {"StageOfEndlessCost",
     "Stage",
     [](Json& rows) { SetEvery(rows, "cost", INT_MAX); },
     {"more than ever comes back", nullptr, noBattle}},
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

/// Real seconds: half as long again as the first stage lasts on the longest of these tables, about four minutes, so
/// that a battle which cannot end fails in a tenth of the time that a trial would give it.
constexpr float quickTimeLimit = 360;

/// Each tool either does its work or fails, as a command of a script does, for a reason that lies in the tables.
class ToolsTest : public GameTest {
protected:
    /// What a script gave: its answers, or the reason for which it failed.
    struct Outcome {
        std::size_t answers = 0;
        std::string failure;  ///< Empty when it succeeded.
    };

    void SetUp() override { Trial::timeLimit = quickTimeLimit; }

    void TearDown() override {
        GameTest::TearDown();
        Trial::timeLimit = _shippedTimeLimit;
    }

    /// Runs the script on a fresh launch over the damaged table, which is the file under StaticData.
    Outcome Run(const Tool& tool, const std::string& table) {
        errors.clear();
        GameDriver& driver = LaunchToTitle();
        std::istringstream script(tool.script);
        std::ostringstream answers;
        try {
            RunScript(driver, script, answers);
            return {static_cast<std::size_t>(std::ranges::count(answers.str(), '\n')), ""};
        } catch (const std::runtime_error& error) {
            // Anything else escapes and fails the test. A game that ends on a table names it in its log.
            if (Application::exitCode()) {
                EXPECT_THAT(errors, Contains(HasSubstr(std::filesystem::path(table).stem().string())));
            }
            return {0, error.what()};
        }
    }

private:
    float _shippedTimeLimit = Trial::timeLimit;
};

class DamagedTablesToolsTest : public ToolsTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedTablesToolsTest, TheBotTrialAndCareerAnswerOrFailWithAReason) {
    Json table = ParseJson(BakedTable(GetParam().table + ".json"));
    GetParam().change(table["data"]);
    assetFolder.Write("StaticData/" + GetParam().table + ".json", table.dump());

    for (std::size_t tool = 0; tool < tools.size(); ++tool) {
        SCOPED_TRACE(tools.at(tool).script);
        const Outcome outcome = Run(tools.at(tool), GetParam().table);
        if (const char* failure = GetParam().failures.at(tool)) {
            EXPECT_THAT(outcome.failure, HasSubstr(failure));
        } else {
            EXPECT_EQ(outcome.failure, "");
            EXPECT_EQ(outcome.answers, tools.at(tool).answers);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, DamagedTablesToolsTest, testing::ValuesIn(damages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

/// Every damaged table of the game's own robustness test, one a test so that they run side by side.
class EveryDamagedTableToolsTest : public ToolsTest, public testing::WithParamInterface<DamagedTable> {};

// A trial plays the same battle as the career's first one, so the career and the bot stand for the three.
TEST_P(EveryDamagedTableToolsTest, TheBotAndCareerAnswerOrFailWithWords) {
    assetFolder.Write("StaticData/" + GetParam().file, GetParam().text);

    for (const Tool& tool : {tools.at(0), tools.at(2)}) {
        SCOPED_TRACE(tool.script);
        const Outcome outcome = Run(tool, GetParam().file);
        if (outcome.failure.empty()) {
            EXPECT_EQ(outcome.answers, tool.answers);
        } else {
            // A sentence, after the line and the command that failed, if any failed. Losing its way among the
            // controls is a fault of the tool's, not of the table's.
            EXPECT_THAT(outcome.failure, ContainsRegex("^(line [0-9]+, [a-z-]+: )?[A-Z][a-z]* "));
            EXPECT_THAT(outcome.failure, Not(HasSubstr("reach")));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryDamagedTableToolsTest, testing::ValuesIn(EveryDamagedTable()),
                         [](const testing::TestParamInfo<DamagedTable>& info) {
                             return std::filesystem::path(info.param.file).stem().string() + "_" + info.param.damage;
                         });

}  // namespace
}  // namespace crystalhold
