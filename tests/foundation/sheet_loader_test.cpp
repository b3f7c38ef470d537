/*
 * Drives the sheet loader and the table manager against a loopback server that plays the
 * spreadsheet service. The fixture points the global settings at that server and builds tab texts
 * in the layout the loader expects. Two tests load a single tab and check its JSON or its
 * exception; the others load a whole document through the shared manager. A tab has to be served
 * before the load that asks for it.
 */
#include <gmock/gmock.h>

#include "engine/text/format.h"
#include "foundation/startup/settings.h"
#include "foundation/tables/runtime_sheet_loader.h"
#include "foundation/tables/static_data_manager.h"
#include "support/loopback_server.h"
#include "support/network_test.h"

namespace crystalhold {
namespace {

using testing::HasSubstr;

class SheetLoaderTest : public NetworkTest {
protected:
    SheetLoaderTest() {
        Settings::current().spreadsheetHost = _server.url();
        Settings::current().spreadsheetId = "doc";
    }

    void Serve(const std::string& tab, std::string text, int status = 200) {
        auto& ids = Settings::current().spreadsheetTabIds;
        // A tab keeps its first id, so serving it again replaces the answer at the same address.
        // The size is read before the insertion: an empty map gives 100, then 101.
        const int id = ids.try_emplace(tab, static_cast<int>(ids.size()) + 100).first->second;
        _server.On(Format("/spreadsheets/d/doc/export?format=tsv&gid={0}", id), std::move(text), status);
    }

    static std::string Tab(std::string_view table, std::string_view names = "", std::string_view rows = "") {
        return Format("notes\r\n\t\t{0}\r\n\r\nkeyIndex\t\t{1}\r\n\t\tunits\r\n{2}", table, names, rows);
    }

    void ServeEmptyDocument() {
        for (const char* tab : {"Tower", "TowerGrade", "Equip", "EquipOption", "EquipGrade", "Monster", "Missile",
                                "Character", "Stage", "Wave", "Reward", "Talent"}) {
            Serve(tab, Tab(tab));
        }
        Serve("Upgrade", Tab("TowerUpgrade"));
        Serve("Etc", Tab("EtcData"));
    }

    std::string LoadUpgrades(int rowLimit = -1) {
        SheetTab tab = SheetTab::Of<UpgradeStaticData>("Upgrade");
        tab.rowLimit = rowLimit;
        return Await(RuntimeSheetLoader::LoadSheetAsync("doc", tab)).second;
    }

private:
    LoopbackServer _server;
};

TEST_F(SheetLoaderTest, TurnsTheCellsUnderFieldNamesIntoRecords) {
    // The 9s lie left of the fields, "skip" stands under a name that is no field, and "extra" has
    // no name above it, so none of them reaches the JSON. The second row has no usable cell and
    // gives no record; the short third row just leaves its other fields out.
    Serve("Upgrade", Tab("TowerUpgrade", "keyIndex\tremark\tupgradeType\tability\tvalue\tinnerDesc",
                         "9\t9\t 1 \tskip\t2\tNexusHp\t0.5\tWall \"A\"\textra\r\n"
                         "9\t9\t\tskip\t \r\n"
                         "\t\t2\r\n"));
    const std::string first =
        R"({"keyIndex":1,"upgradeType":2,"ability":"NexusHp","value":0.5,"innerDesc":"Wall \"A\""})";

    EXPECT_EQ(LoadUpgrades(), R"({"data":[)" + first + R"(,{"keyIndex":2}]})");
    EXPECT_EQ(LoadUpgrades(1), R"({"data":[)" + first + "]}");
    EXPECT_EQ(LoadUpgrades(500), LoadUpgrades());
}

TEST_F(SheetLoaderTest, FailsOnABadCellANamelessTabAndARefusal) {
    Serve("Upgrade", Tab("TowerUpgrade", "keyIndex\tgrade", "\t\t1\t1.5"));
    EXPECT_THROW(LoadUpgrades(), std::invalid_argument);
    EXPECT_EQ(Count("(3, 5)"), 1);

    Serve("Upgrade", "one line");
    EXPECT_THROW(LoadUpgrades(), std::runtime_error);
    Serve("Upgrade", Tab("TowerUpgrade"), 403);
    EXPECT_THROW(LoadUpgrades(), std::runtime_error);
}

TEST_F(SheetLoaderTest, LoadsEveryTableWithTheShippedLevels) {
    ServeEmptyDocument();
    Serve("Upgrade", Tab("TowerUpgrade", "keyIndex\tability", "\t\t4\tCustom"));
    StaticDataManager& tables = StaticDataManager::instance();
    tables.LoadAllFromSheet();
    Await(tables.WaitForInit());

    EXPECT_EQ(tables.GetUpgradeData(4)->ability, UpgradeAbilityType::Custom);
    // No tab was served for Level, so its rows come from the baked table, while the empty Tower
    // tab does replace the baked towers.
    EXPECT_NE(tables.GetLevelData(0), nullptr);
    EXPECT_EQ(tables.GetTowerData(0), nullptr);
}

TEST_F(SheetLoaderTest, ADocumentThatLacksATableNeverCountsAsLoaded) {
    ServeEmptyDocument();
    // The name inside the text decides the table, so Stage now arrives twice and Wave not at all.
    Serve("Wave", Tab("Stage"));
    StaticDataManager::instance().LoadAllFromSheet();
    expectedUnobservedErrors = 1;
    PumpUntil([this] { return !errors.empty(); });

    EXPECT_THAT(errors[0], HasSubstr("Wave"));
    EXPECT_FALSE(StaticDataManager::instance().loaded());
}

}  // namespace

}  // namespace crystalhold
