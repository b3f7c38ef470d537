#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

/// From a table's name to the JSON array of its rows.
using FixtureTables = std::map<std::string, std::string>;

/// Stands in for the shipped design tables, so that balancing never breaks a test of the rules. A table that is not
/// given is empty, and a later `LoadAll` changes nothing.
///
///     InstallTables({{"Tower", R"([{"keyIndex":0,"attack":10}])"},
///                    {"EtcData", EtcRows({{EtcDataName::mob_range, 2}})}});
inline void InstallTables(const FixtureTables& tables) {
    StaticDataManager::instance().LoadAllFrom([&tables](std::string_view name) {
        const auto rows = tables.find(std::string(name));
        return R"({"data":)" + (rows != tables.end() ? rows->second : "[]") + "}";
    });
}

/// The rows of an "EtcData" table in which every other setting is 0.
inline std::string EtcRows(std::map<EtcDataName, float> settings) {
    std::string rows;
    for (int position = 0; position <= static_cast<int>(EtcDataName::wave_interval); ++position) {
        rows += position == 0 ? "[" : ",";
        rows += R"({"value":)" + std::to_string(settings[static_cast<EtcDataName>(position)]) + "}";
    }
    return rows + "]";
}

}  // namespace crystalhold
