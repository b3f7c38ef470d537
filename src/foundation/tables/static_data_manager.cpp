/*
 * Fills the fifteen design tables from shipped assets or spreadsheet tabs and answers lookups on
 * them. Both sources go through `LoadAllFrom`, which fetches each text by table name, parses it,
 * checks its ranges, swaps the rows in and rebuilds the indexes. The loaded flag is set only after
 * the last table. Lookups return pointers or views into the current tables, and a table that is
 * replaced moves to `_replaced` with its rows still at the same addresses.
 */
#include "foundation/tables/static_data_manager.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "foundation/helpers/extensions.h"
#include "foundation/tables/runtime_sheet_loader.h"
#include "foundation/tables/table_fields.h"
#include "foundation/tables/table_reader.h"

namespace crystalhold {
namespace {

TableText ShippedText(std::string_view name) {
    return LoadTableText("StaticData/" + std::string(name));
}

Task<> LoadFromSheet() {
    RuntimeSheetLoader::Tables tables = co_await RuntimeSheetLoader::LoadAsync();
    // The load runs to its end before this coroutine goes on, so the lambda may hold `tables` by
    // reference.
    StaticDataManager::instance().LoadAllFrom([&tables](std::string_view name) {
        if (const auto table = tables.find(name); table != tables.end()) return TableText(table->second);
        if (name == "Level") return ShippedText(name);
        // `ReadTableText` turns this into a `TableError` that names the table.
        throw std::runtime_error("no tab of the spreadsheet holds it");
    });
}

// Taken by row types without a check of their own; for the others, overload resolution prefers the
// non-template function.
template <class Row>
void CheckRows(const std::vector<Row>& /*rows*/) {}

/// The battle visits every cell of a tower's rectangle and adds its sides to cell positions, so a side must be
/// neither negative nor wider than any map, lest one row ask for more memory than there is. The core may be absent.
void CheckRows(const std::vector<TowerStaticData>& rows) {
    constexpr int widestSide = 100;  // Cells.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const TowerStaticData& row = rows[index];
        // The core's sides may go down to -1, their default, which stands for no core.
        for (const auto& [name, side, least] :
             {std::tuple{"row", row.row, 0}, std::tuple{"column", row.column, 0}, std::tuple{"c_row", row.c_row, -1},
              std::tuple{"c_col", row.c_col, -1}}) {
            if (side < least || side > widestSide) {
                throw std::runtime_error(
                    fmt::format("row {}: {}: {} is not from {} to {}", index, name, side, least, widestSide));
            }
        }
    }
}

/// The merge popup has a slot for each material of the largest merge, so a merge must not ask for more of them than
/// an inventory could hold.
void CheckRows(const std::vector<EquipGradeStaticData>& rows) {
    constexpr int mostMaterials = 100;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        for (const auto& [name, count] :
             {std::pair{"require1", rows[index].require1}, std::pair{"require2", rows[index].require2}}) {
            if (count < -1 || count > mostMaterials) {
                throw std::runtime_error(
                    fmt::format("row {}: {}: {} is not from -1 to {}", index, name, count, mostMaterials));
            }
        }
    }
}

template <class Row>
const Row* FindByPair(const MultiKeyDictionary<int, int, const Row*>& index, int key1, int key2) {
    const Row* row = nullptr;
    index.TryGetValue(key1, key2, row);
    return row;
}

// `std::ssize` is signed, so the comparison with an int stays signed. An empty table gives null
// even for position 0.
template <class Row>
const Row* RowAt(const std::vector<Row>& rows, int position) {
    return position >= 0 && position < std::ssize(rows) ? &rows[position] : nullptr;
}

}  // namespace

void StaticDataManager::LoadAll() {
    // A finished load from the spreadsheet also sets `_loaded`, so the shipped tables do not then
    // replace it.
    if (_loaded || _shippedTablesBroken) return;
    try {
        LoadAllFrom(ShippedText);
    } catch (const TableError& error) {
        // Set before the report, so that another call returns at once instead of failing on the
        // same table again.
        _shippedTablesBroken = true;
        QuitForBrokenTable(error);
    }
}

// Tables are replaced one at a time, not as a set: if "Wave" fails, the eleven before it already
// hold their new rows.
void StaticDataManager::LoadAllFrom(const std::function<TableText(std::string_view name)>& textOf) {
    const auto load = [&](auto& list, std::string_view name) {
        // Parsing and range checks run inside `ReadTableText` too, so their errors also carry the
        // table's name and file.
        ReadTableText(name, [&] { return textOf(name); }, [&](const std::string& text) { Load(list, text); });
    };
    load(_levelData, "Level");
    load(_towerData, "Tower");
    load(_towerGradeData, "TowerGrade");
    load(_upgradeData, "TowerUpgrade");
    load(_equipData, "Equip");
    load(_equipGradeData, "EquipGrade");
    load(_equipOptionData, "EquipOption");
    load(_monsterStatData, "Monster");
    load(_missileData, "Missile");
    load(_characterStatData, "Character");
    load(_stageData, "Stage");
    load(_waveData, "Wave");
    load(_rewardData, "Reward");
    load(_talentData, "Talent");
    load(_etcData, "EtcData");
    // Comes last, so whoever waits in `WaitForInit` goes on only when all the tables are in place.
    _loaded = true;
}

void StaticDataManager::LoadAllFromSheet() {
    Detach(LoadFromSheet());
}

template <class List>
void StaticDataManager::Load(List& list, std::string_view json) {
    // Reading and checking come before `list` is touched, so a malformed text leaves the old table
    // and its indexes whole.
    auto rows = ReadTable<typename decltype(list.data)::value_type>(json);
    CheckRows(rows);
    // Moving a list hands over the vector's buffer and the maps' nodes, so pointers to rows and
    // spans over bundles stay valid. The emptied list starts afresh, with `maxStageId` back at 0.
    // A list without rows has nothing to keep.
    if (!list.data.empty()) _replaced.push_back(std::make_unique<List>(std::exchange(list, {})));
    list.data = std::move(rows);
    // Must follow the move above, since the indexes point into the list's own rows.
    list.Initialize();
}

// Looks once a frame and goes on waiting for as long as no load has succeeded.
Task<> StaticDataManager::WaitForInit() const {
    while (!_loaded) co_await NextFrame();
}

const TowerGradeStaticData* StaticDataManager::GetTowerGradeData(int rarity, int level) const {
    return FindByPair(_towerGradeData.rarityLevelDict, rarity, level);
}

const EquipOptionStaticData* StaticDataManager::GetEquipOptionDataByEquipGrade(int equipId, int grade) const {
    return FindByPair(_equipOptionData.equipGradeDict, equipId, grade);
}

// Picks the smallest `maxRein` that is not below `rein`, whatever the order of the rows. With
// bands ending at 10, 20 and 30, level 10 gives the first, 11 the second, and 31 gives null. Of
// equal bands the earlier row wins.
const EquipGradeStaticData* StaticDataManager::GetEquipGradeDataByReinLevel(int rein) const {
    const EquipGradeStaticData* best = nullptr;
    for (const EquipGradeStaticData& row : _equipGradeData.data) {
        if (row.maxRein >= rein && (best == nullptr || row.maxRein < best->maxRein)) best = &row;
    }
    return best;
}

// Found by position, not by `keyIndex`: the hero must be the table's first row and the nexus its
// second.
const CharacterStatStaticData* StaticDataManager::GetCharacterStat() const {
    return RowAt(_characterStatData.data, 0);
}

const CharacterStatStaticData* StaticDataManager::GetNexusStat() const {
    return RowAt(_characterStatData.data, 1);
}

const StageStaticData* StaticDataManager::GetStageData(int id) const {
    return _waveData.stageDict.contains(id) ? _stageData.Find(id) : nullptr;
}

// With stages up to 12 but waves only up to 10, the answer is 10. It is 0 while either table is
// empty.
int StaticDataManager::GetMaxStage() const {
    return std::min(_stageData.maxStageId, _waveData.maxStageId);
}

const WaveStaticData* StaticDataManager::GetWaveData(int stageId, int waveOrder) const {
    const auto stage = _waveData.stageDict.find(stageId);
    if (stage == _waveData.stageDict.end()) return nullptr;
    return Extensions::Find(stage->second, [=](const WaveStaticData* wave) { return wave->waveOrder == waveOrder; });
}

std::span<const WaveStaticData* const> StaticDataManager::GetWaveDataList(int stageId) const {
    const auto stage = _waveData.stageDict.find(stageId);
    if (stage != _waveData.stageDict.end()) return stage->second;
    // The text tells a stage without waves from a call made before the tables were loaded.
    Log::Error(_loaded ? "not found error2" : "null");
    return {};
}

std::span<const Reward> StaticDataManager::GetRewardDataList(int rewardId) const {
    const auto bundle = _rewardData.dictByRewardId.find(rewardId);
    if (bundle == _rewardData.dictByRewardId.end()) return {};
    return bundle->second;
}

// `x` is the column and `y` the row, in the key order in which `posDict` is built.
const TalentStaticData* StaticDataManager::GetTalentDataByPos(int x, int y) const {
    return FindByPair(_talentData.posDict, x, y);
}

float StaticDataManager::GetEtcValue(EtcDataName name) const {
    // The enum's number is a row position, so the order of the table's rows must follow the enum;
    // `keyIndex` plays no part.
    const EtcStaticData* row = RowAt(_etcData.data, static_cast<int>(name));
    return row != nullptr ? row->value : 0;
}

}  // namespace crystalhold
