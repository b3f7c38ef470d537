#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace crystalhold {

/// A baked design table spoilt in one way, as a careless edit or a broken copy would leave it.
struct DamagedTable {
    std::string file;    ///< Under StaticData, such as "Localize/Localize.json".
    std::string damage;  ///< Letters and digits, such as "EveryIntMax".
    std::string text;
    bool numbersOnly = false;  ///< Only numbers changed, so that the game may well come as far as a battle.
};

/// Names the table and its damage, in a test's messages.
void PrintTo(const DamagedTable& damaged, std::ostream* out);

/// The text of a baked design table, by its file under StaticData.
std::string BakedTable(const std::string& file);

/// Every design table of the game, under StaticData.
const std::vector<std::string>& DesignTableFiles();

/// Half the baked text of the table, no rows, rows that are an object, a bare array, each member of the first row in
/// turn of the wrong kind, and every number of every row but the key 0, -1, INT_MAX or 1e300.
std::vector<DamagedTable> DamagedTables(const std::string& file);

/// `DamagedTables` of every design table.
std::vector<DamagedTable> EveryDamagedTable();

}  // namespace crystalhold
