/*
 * Checks how the table manager turns JSON into records, indexes them and reports bad input. Most
 * tests install small tables as text and query the shared manager. Those about broken files put a
 * temporary folder in front of the shipped assets and use a fresh manager for each case, so that a
 * failed load does not affect the next. The last one feeds wrong values into the shipped rows
 * column by column.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/io/resources.h"
#include "engine/io/temporary_folder.h"
#include "engine/platform/application.h"
#include "foundation/tables/table_reader.h"
#include "support/engine_test.h"
#include "support/fixture_tables.h"
#include "support/timing.h"

namespace crystalhold {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class TablesTest : public EngineTest {
protected:
    StaticDataManager& tables = StaticDataManager::instance();
};

TEST_F(TablesTest, AbsentMembersKeepTheirDefaultsAndNamesAreCaseSensitive) {
    InstallTables({
        {"Monster", R"([{"keyIndex":3,"hp":40,"Attack":9,"note":"ignored"}])"},
        {"Tower",
         R"([{"row":2,"column":3,"c_row":1,"c_col":2,"tileType":3},{"keyIndex":1,"row":2,"column":3,"c_row":1}])"},
        {"TowerUpgrade", R"([{"ability":7},{"keyIndex":1,"ability":"Custom"},{"keyIndex":2,"ability":"2"}])"},
    });

    const MonsterStatStaticData& monster = *tables.GetMonsterData(3);
    // "Attack" is not the field attack, so that one keeps its default of 1, just as the absent
    // score and missile keep 10 and -1.
    EXPECT_THAT((std::vector{monster.hp, monster.attack, monster.score, monster.missile}), ElementsAre(40, 1, 10, -1));
    EXPECT_EQ(monster.deathSkill, MonsterDeathSkill::None);
    // The size is c_col by c_row, here 2 by 1. The second tower lacks c_col, so the whole
    // footprint counts instead: column 3 by row 2.
    EXPECT_EQ(tables.GetTowerData(0)->colSize(), Vec2i(2, 1));
    EXPECT_EQ(tables.GetTowerData(1)->colSize(), Vec2i(3, 2));
    // An ability may be written as a number, as a name or as digits in a string.
    EXPECT_EQ(tables.GetUpgradeData(0)->ability, UpgradeAbilityType::NexusHp);
    EXPECT_EQ(tables.GetUpgradeData(1)->ability, UpgradeAbilityType::Custom);
    EXPECT_EQ(tables.GetUpgradeData(2)->ability, UpgradeAbilityType::AttackSpeed);
}

TEST_F(TablesTest, TheFirstRowOfAKeyWinsExceptAmongTowerGrades) {
    InstallTables({
        {"Tower", R"([{"rarity":1},{"rarity":2}])"},
        {"TowerGrade", R"([{"level":1,"cost":10},{"level":1,"cost":20}])"},
        {"EquipOption", R"([{"equipID":2,"grade":1,"value1":1},{"equipID":2,"grade":1,"value1":2}])"},
        {"Talent", R"([{"keyIndex":7,"col":2,"row":1},{"keyIndex":8,"col":2,"row":1}])"},
    });

    EXPECT_EQ(tables.GetTowerData(0)->rarity, 1);
    // A repeated key hides the later row from lookups by key, but the list still has both.
    EXPECT_EQ(tables.GetTowerDataList().size(), 2);
    // Here the later row wins, so the cost is 20 and not 10.
    EXPECT_EQ(tables.GetTowerGradeData(0, 1)->cost, 20);
    EXPECT_EQ(tables.GetEquipOptionDataByEquipGrade(2, 1)->value1, 1);
    EXPECT_EQ(tables.GetTalentDataByPos(2, 1)->keyIndex, 7);
    EXPECT_EQ(tables.GetTalentDataByPos(1, 2), nullptr);
}

TEST_F(TablesTest, GradeBandsAreFoundInAnyFileOrder) {
    InstallTables({{"EquipGrade", R"([{"grade":2,"maxRein":30},{"grade":0,"maxRein":10},{"grade":1,"maxRein":20}])"}});

    // The lower bound comes from the grade before, not from the row before: grade 2 starts after
    // 20 although its row is first in the file. The upper bound belongs to the band, so level 10
    // is grade 0 and 11 is grade 1. Beyond the last band there is no grade.
    EXPECT_EQ(tables.GetEquipGradeData(2)->prevMaxRein, 20);
    EXPECT_EQ(tables.GetEquipGradeData(0)->prevMaxRein, 0);
    EXPECT_EQ(tables.GetEquipGradeDataByReinLevel(10)->grade, 0);
    EXPECT_EQ(tables.GetEquipGradeDataByReinLevel(11)->grade, 1);
    EXPECT_EQ(tables.GetEquipGradeDataByReinLevel(31), nullptr);
}

TEST_F(TablesTest, AStageWithoutWavesIsAbsent) {
    InstallTables({
        {"Stage", R"([{"keyIndex":1,"attainReward1":4,"attainReward3":6},{"keyIndex":2}])"},
        {"Wave", R"([{"keyIndex":5,"stageId":1,"waveOrder":1},{"keyIndex":6,"stageId":1,"waveOrder":0}])"},
    });

    // Unset rewards are skipped, so the list closes up to 4 and 6 and its positions are not chest
    // numbers.
    EXPECT_THAT(tables.GetStageData(1)->GetRewardList(), ElementsAre(4, 6));
    // Waves are found by waveOrder, which makes the second row the first wave.
    EXPECT_EQ(tables.GetWaveData(1, 0)->keyIndex, 6);
    EXPECT_EQ(tables.GetWaveData(1, 2), nullptr);
    EXPECT_EQ(tables.GetStageData(2), nullptr);
    EXPECT_EQ(tables.GetMaxStage(), 1);
    EXPECT_TRUE(tables.GetWaveDataList(2).empty());
    // Of all the failed lookups above, a single one logs an error; the others just return nothing.
    EXPECT_THAT(errors, ElementsAre("not found error2"));
}

TEST_F(TablesTest, SettingsAndCharactersGoByPosition) {
    InstallTables(
        {{"EtcData", R"([{"keyIndex":1,"value":5},{"keyIndex":0,"value":6}])"}, {"Character", R"([{"keyIndex":1}])"}});

    // The first row answers for exp_init although its keyIndex is 1. A setting past the end of the
    // table reads as 0, and a missing second character as null.
    EXPECT_EQ(tables.GetEtcValue(EtcDataName::exp_init), 5);
    EXPECT_EQ(tables.GetEtcValue(EtcDataName::mob_range), 0);
    EXPECT_NE(tables.GetCharacterStat(), nullptr);
    EXPECT_EQ(tables.GetNexusStat(), nullptr);
}

TEST_F(TablesTest, TheShippedTablesLoadOnceAndQuickly) {
    // The wait begins before the load, to show that it stays pending until the tables are there
    // and then completes.
    Task<> waiting = tables.WaitForInit();
    RunFrames(2);
    EXPECT_TRUE(waiting.isRunning());

    tables.LoadAll();
    const TowerStaticData* tower = tables.GetTowerData(0);
    ASSERT_NE(tower, nullptr);
    tables.LoadAll();
    // An equal pointer shows that the second call kept the records, so pointers handed out earlier
    // remain valid.
    EXPECT_EQ(tables.GetTowerData(0), tower);
    Await(std::move(waiting));

    // The shared manager is loaded by now and would return at once, so a new one is timed.
    ExpectFasterThan(100, [] { StaticDataManager().LoadAll(); });
}

TEST_F(TablesTest, ABrokenTableIsReportedWithItsNameAndReasonAndEndsTheGame) {
    const TemporaryFolder assets;
    // The temporary folder comes first, so its Monster file hides the shipped one while the other
    // tables still load.
    Resources::SetFolders({assets.path(), Resources::DefaultFolder()});
    for (const auto& [text, reason] : {
             std::pair(R"({"data":[{},{"hp":"many"}]})", "row 1: hp: expected a number"),
             {R"({"data":[{"hp":1e12}]})", "row 0: hp"},
             {R"({"data":[7]})", "row 0: expected an object"},
             {R"({"data":[{"hp":1})", "not JSON"},
             {R"([])", "no array"},
         }) {
        errors.clear();
        assets.Write("StaticData/Monster.json", text);
        StaticDataManager broken;
        broken.LoadAll();
        // The repeated call must not report the fault again: the list below has exactly one error.
        broken.LoadAll();
        EXPECT_FALSE(broken.loaded());
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("Monster"), HasSubstr(reason))));
    }
    EXPECT_EQ(Application::exitCode(), 1);

    // Without the shipped folder no table can be found, and the error names Level.
    Resources::SetFolders({assets.path()});
    tables.LoadAll();
    EXPECT_THAT(errors.back(), AllOf(HasSubstr("Level"), HasSubstr("missing")));
}

// Sizes that the game would allocate for, or add to positions.
TEST_F(TablesTest, ARowThatAsksForMoreThanMemoryHoldsIsReported) {
    struct Case {
        const char* table;
        const char* text;
        const char* reason;
    };
    // The reason names the row, counted from 0, and the field, so a designer can find the cell.
    // The first case has a sound row 0 in front to prove that the number is that of the faulty
    // row.
    for (const auto& [table, text, reason] : {
             Case{"Tower", R"({"data":[{"row":2,"column":2},{"row":2,"column":2147483647}]})", "row 1: column"},
             Case{"Tower", R"({"data":[{"row":-2,"column":2}]})", "row 0: row"},
             Case{"Tower", R"({"data":[{"row":3,"column":3,"c_row":1,"c_col":1000}]})", "row 0: c_col"},
             Case{"EquipGrade", R"({"data":[{"grade":0,"require1":1,"require2":2147483647}]})", "row 0: require2"},
             Case{"EquipGrade", R"({"data":[{"grade":0,"require1":-2}]})", "row 0: require1"},
         }) {
        const TemporaryFolder assets;
        Resources::SetFolders({assets.path(), Resources::DefaultFolder()});
        errors.clear();
        assets.Write("StaticData/" + std::string(table) + ".json", text);
        StaticDataManager broken;
        broken.LoadAll();
        EXPECT_FALSE(broken.loaded());
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(table), HasSubstr(reason))));
    }
}

// Worth most in the sanitised build, where an overflow is a failure.
TEST_F(TablesTest, AnyWrongValueInAShippedRowIsLoadedOrReported) {
    std::map<std::string, Json> firstRows;
    // The callback hands over the shipped text unchanged and keeps the first row of each table on
    // the way, so new tables join the test without a list here.
    tables.LoadAllFrom([&firstRows](std::string_view name) {
        const std::string text = LoadTableText("StaticData/" + std::string(name)).text;
        firstRows[std::string(name)] = ParseJson(text)["data"][0];
        return text;
    });

    for (const auto& [table, row] : firstRows) {
        for (const auto& column : row.items()) {
            if (table == "EtcData" && column.key() == "name") continue;  // A label for the designer.
            for (const Json& value : {Json(INT_MIN), Json(INT_MAX), Json(1e300), Json("?"), Json::object()}) {
                // A fresh copy for each value means that one column at a time is wrong, and an
                // error can be pinned on it.
                Json changed = row;
                changed[column.key()] = value;
                try {
                    InstallTables({{table, Json::array({changed}).dump()}});
                    // No column accepts an object. If the load succeeds with one, nothing looked
                    // at that column.
                    EXPECT_FALSE(value.is_object()) << table << " has a column that nothing reads: " << column.key();
                } catch (const TableError& error) {
                    EXPECT_THAT(error.what(), AllOf(HasSubstr(table), HasSubstr(column.key())));
                }
            }
        }
    }
}

}  // namespace

}  // namespace crystalhold
