/*
 * Derives spoilt copies of baked design tables, each with a name for its damage. `DamagedTables`
 * reads and parses a file once, then builds its variants from the raw text, from copies of the
 * parsed table or from fixed literals. `EveryDamagedTable` joins the results for the files in
 * `DesignTableFiles`.
 */
#include "support/table_damage.h"

#include <cctype>
#include <climits>
#include <fstream>
#include <ostream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/io/resources.h"
#include "engine/text/json.h"

namespace crystalhold {
namespace {

/// The table with every number of every row but the key replaced by `value`.
std::string WithEveryNumber(const Json& table, const Json& value) {
    Json damaged = table;
    for (Json& row : damaged["data"]) {
        for (auto member = row.begin(); member != row.end(); ++member) {
            // With one value everywhere the rows would all share a key, so the key keeps its own.
            if (member->is_number() && member.key() != "keyIndex") *member = value;
        }
    }
    return damaged.dump();
}

/// "zh_CN" becomes "ZhCN", which a test's name can hold.
std::string Capitalised(const std::string& member) {
    std::string name;
    for (const char letter : member) {
        // The character functions are undefined for a negative `char`, hence the casts.
        if (std::isalnum(static_cast<unsigned char>(letter)) != 0) name += letter;
    }
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace

void PrintTo(const DamagedTable& damaged, std::ostream* out) {
    *out << damaged.file << " " << damaged.damage;
}

std::string BakedTable(const std::string& file) {
    std::ostringstream text;
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // not an exception.
    text << std::ifstream(Resources::DefaultFolder() / "StaticData" / file, std::ios::binary).rdbuf();
    return text.str();
}

const std::vector<std::string>& DesignTableFiles() {
    static const std::vector<std::string> files{
        "Character.json",  "Equip.json",        "EquipGrade.json", "EquipOption.json",
        "EtcData.json",    "Level.json",        "Missile.json",    "Monster.json",
        "Reward.json",     "Stage.json",        "Talent.json",     "Tower.json",
        "TowerGrade.json", "TowerUpgrade.json", "Wave.json",       "Localize/Localize.json"};
    return files;
}

std::vector<DamagedTable> DamagedTables(const std::string& file) {
    const std::string baked = BakedTable(file);
    const Json table = ParseJson(baked);

    std::vector<DamagedTable> damaged;
    const auto add = [&](std::string damage, std::string text, bool numbersOnly = false) {
        damaged.push_back({file, std::move(damage), std::move(text), numbersOnly});
    };
    // The closing brace is lost with the second half, so the text no longer parses.
    add("Half", baked.substr(0, baked.size() / 2));
    add("NoRows", R"({"data":[]})");
    add("RowsOfAnObject", R"({"data":{}})");
    add("BareArray", "[]");
    // A table without rows has no members to spoil and gets no "Wrong" variants.
    if (!table["data"].empty()) {
        for (const auto& member : table["data"][0].items()) {
            Json changed = table;
            // A string becomes 7 and any other kind becomes "x". A first row of
            // `{"keyIndex":1,"name":"a"}` gives `WrongKeyIndex` with "x" and `WrongName` with 7,
            // each in a fresh copy of the table.
            changed["data"][0][member.key()] = member.value().is_string() ? Json(7) : Json("x");
            add("Wrong" + Capitalised(member.key()), changed.dump());
        }
    }
    for (const auto& [name, value] : {std::pair{"Every0", Json(0)}, std::pair{"EveryMinus1", Json(-1)},
                                      std::pair{"EveryIntMax", Json(INT_MAX)}, std::pair{"Every1e300", Json(1e300)}}) {
        // Kinds and structure stay intact here, which is what the flag `numbersOnly` tells.
        add(name, WithEveryNumber(table, value), true);
    }
    return damaged;
}

std::vector<DamagedTable> EveryDamagedTable() {
    std::vector<DamagedTable> every;
    for (const std::string& file : DesignTableFiles()) {
        std::vector<DamagedTable> tables = DamagedTables(file);
        // Each entry holds the text of a whole table, so the entries are moved rather than copied.
        every.insert(every.end(), std::make_move_iterator(tables.begin()), std::make_move_iterator(tables.end()));
    }
    return every;
}

}  // namespace crystalhold
