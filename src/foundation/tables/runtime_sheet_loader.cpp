/*
 * Downloads the tabs in turn and turns the tab-separated text of each into a JSON object whose
 * "data" array holds one record per filled row. The field types of the row structs decide which
 * columns are kept and how their cells are parsed. A failure in one tab ends the whole load, and
 * the tables gathered before it are not returned.
 */
#include "foundation/tables/runtime_sheet_loader.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/http.h"
#include "engine/text/format.h"
#include "engine/text/json.h"
#include "engine/text/strings.h"
#include "foundation/helpers/extensions.h"
#include "foundation/startup/settings.h"

namespace crystalhold {
namespace {

constexpr std::size_t tableNameY = 1;
constexpr std::size_t fieldNameY = 3;
constexpr std::size_t valueStartY = 5;
constexpr std::size_t valueStartX = 2;

using Sheet = std::vector<std::vector<std::string_view>>;

std::vector<SheetTab> AllTabs() {
    return {
        SheetTab::Of<UpgradeStaticData>("Upgrade"),
        SheetTab::Of<TowerStaticData>("Tower"),
        SheetTab::Of<TowerGradeStaticData>("TowerGrade"),
        SheetTab::Of<EquipStaticData>("Equip"),
        SheetTab::Of<EquipOptionStaticData>("EquipOption"),
        SheetTab::Of<EquipGradeStaticData>("EquipGrade"),
        SheetTab::Of<MonsterStatStaticData>("Monster"),
        SheetTab::Of<MissileStaticData>("Missile"),
        SheetTab::Of<CharacterStatStaticData>("Character"),
        SheetTab::Of<StageStaticData>("Stage"),
        SheetTab::Of<WaveStaticData>("Wave"),
        SheetTab::Of<RewardStaticData>("Reward"),
        SheetTab::Of<TalentStaticData>("Talent"),
        SheetTab::Of<EtcStaticData>("Etc"),
    };
}

Json ReadCell(std::string_view cell, SheetTab::CellType type) {
    if (type == SheetTab::CellType::Int) return Extensions::ParseToInt(cell);
    if (type == SheetTab::CellType::Float) return Extensions::ParseToFloat(cell);
    return cell;
}

/// Blank cells are left out, and so are columns that are not fields.
Json ReadRow(const Sheet& sheet, std::size_t y, const SheetTab& tab) {
    const auto& names = sheet[fieldNameY];
    Json record = Json::object();
    // Rows may differ in length, so the shorter of this row and the name row bounds the loop; a
    // cell with no name above it is ignored.
    for (std::size_t x = valueStartX; x < std::min(sheet[y].size(), names.size()); ++x) {
        const auto column = tab.columns.find(names[x]);
        if (column == tab.columns.end() || IsBlank(sheet[y][x])) continue;
        try {
            record[column->first] = ReadCell(sheet[y][x], column->second);
        } catch (const std::invalid_argument& error) {
            Log::Exception(error);
            Log::Error(Format("({0}, {1})", x, y));
            Log::Error(column->second == SheetTab::CellType::Int ? "int" : "float");
            // The log lines above give the cell's place, counted from 0 as column then row; the
            // exception goes on unchanged to end the load.
            throw;
        }
    }
    return record;
}

std::pair<std::string, std::string> ReadTab(std::string_view text, const SheetTab& tab) {
    // The sheet holds views into this string, not copies, so it has to stay alive and unchanged
    // until the records are built.
    const std::string lines = ReplaceAll(text, "\r", "");
    Sheet sheet;
    for (const std::string_view line : Split(lines, '\n')) sheet.push_back(Split(line, '\t'));
    // Only the name cell needs this check: the field name row is read from row 5 on, when row 3 is
    // sure to exist.
    if (sheet.size() <= tableNameY || sheet[tableNameY].size() <= valueStartX) {
        throw std::runtime_error(Format("The tab {0} names no table", tab.name));
    }

    // The limit is itself included, hence the 1: a limit of 3 gives 5 + 3 + 1 = 9, so rows 5 to 8
    // are read, or fewer if the sheet ends sooner.
    const std::size_t endY = tab.rowLimit < 0 ? sheet.size() : std::min(sheet.size(), valueStartY + tab.rowLimit + 1);
    Json records = Json::array();
    for (std::size_t y = valueStartY; y < endY; ++y) {
        // A row with no filled cell under a known field makes no record, so a record's place in
        // the array can differ from its row's place in the sheet.
        if (Json record = ReadRow(sheet, y, tab); !record.empty()) records.push_back(std::move(record));
    }
    return {std::string(sheet[tableNameY][valueStartX]), WriteJson({{"data", std::move(records)}})};
}

}  // namespace

Task<RuntimeSheetLoader::Tables> RuntimeSheetLoader::LoadAsync() {
    Tables tables;
    for (const SheetTab& tab : AllTabs()) {
        auto [name, json] = co_await LoadSheetAsync(Settings::current().spreadsheetId, tab);
        // The key is the name written in the sheet, not `tab.name`.
        tables[name] = std::move(json);
    }
    co_return tables;
}

// Both parameters are taken by value, so the coroutine has its own copies while it waits for the
// download, and `tab` is still there to read the answer with.
Task<std::pair<std::string, std::string>> RuntimeSheetLoader::LoadSheetAsync(std::string spreadsheetId, SheetTab tab) {
    Log::Info("Start " + tab.name);
    const std::string path = Format("/spreadsheets/d/{0}/export?format=tsv&gid={1}", spreadsheetId, GetGid(tab));
    const HttpResponse response = co_await SendHttpRequest({.url = Settings::current().spreadsheetHost + path});

    // The address stays out of the message: whoever has the document's id can read the document.
    if (!response.succeeded()) {
        throw std::runtime_error(Format("The tab {0} could not be downloaded: {1}", tab.name, response.error));
    }
    co_return ReadTab(response.body, tab);
}

int RuntimeSheetLoader::GetGid(const SheetTab& tab) {
    const auto& ids = Settings::current().spreadsheetTabIds;
    const auto id = ids.find(tab.name);
    return id != ids.end() ? id->second : -1;
}

}  // namespace crystalhold
