/*
 * Turns the text of a design table into JSON records and gives every failure on the way a place.
 * `ReadTableText` wraps fetching and reading and adds the table and file, while `ForEachTableRow`
 * adds the row number. An upgrade ability has its own conversion, because its cell may hold a name
 * or a number.
 */
#include "foundation/tables/table_reader.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "engine/text/strings.h"

namespace crystalhold {
namespace {

using NamedAbility = std::pair<std::string_view, UpgradeAbilityType>;

// Names are compared whole and with case, so each spelling must equal the one in the table. The
// array's size has to grow with a new entry.
constexpr std::array<NamedAbility, 10> abilityNames{{
    {"Custom", UpgradeAbilityType::Custom},
    {"AddTower", UpgradeAbilityType::AddTower},
    {"Attack", UpgradeAbilityType::Attack},
    {"AttackSpeed", UpgradeAbilityType::AttackSpeed},
    {"CharcterAttack", UpgradeAbilityType::CharcterAttack},
    {"CharcterAttackSpped", UpgradeAbilityType::CharcterAttackSpped},
    {"CharcterHp", UpgradeAbilityType::CharcterHp},
    {"CharcterHpRegen", UpgradeAbilityType::CharcterHpRegen},
    {"NexusHp", UpgradeAbilityType::NexusHp},
    {"NexusHpRegen", UpgradeAbilityType::NexusHpRegen},
}};

/// A spreadsheet cell arrives as a text even when it holds the number.
UpgradeAbilityType AbilityFromText(std::string_view text) {
    // Names go first; a text that is none of them, such as "3", is then tried as a number.
    const auto named = std::ranges::find(abilityNames, text, &NamedAbility::first);
    if (named != abilityNames.end()) return named->second;
    if (const std::optional<int> number = ParseInteger(text)) return static_cast<UpgradeAbilityType>(*number);
    throw JsonError(fmt::format("\"{}\" is not an ability", text));
}

}  // namespace

void from_json(const Json& json, UpgradeAbilityType& ability) {
    if (json.is_string()) {
        ability = AbilityFromText(Trim(json.get_ref<const std::string&>()));
        return;
    }
    int number = 0;
    ReadValue(json, number);
    ability = static_cast<UpgradeAbilityType>(number);
}

TableText LoadTableText(std::string_view path) {
    std::optional<TextAsset> asset = Resources::FindText(path);
    if (!asset) throw Resources::Missing(std::string(path) + ".json");
    return {std::move(asset->text), std::move(asset->file)};
}

void ReadTableText(std::string_view name, const std::function<TableText()>& fetch,
                   const std::function<void(const std::string& text)>& read) {
    // Declared outside the `try` so that the handler can tell the two failures apart: still empty
    // if `fetch` threw, and holding the file's path if `read` did.
    std::optional<TableText> table;
    try {
        table = fetch();
        read(table->text);
    } catch (const std::runtime_error& error) {
        throw TableError(name, table ? table->file : std::filesystem::path(), error.what());
    }
}

void ForEachTableRow(std::string_view text, const std::function<void(const Json&)>& visit) {
    const Json table = ParseJson(text);
    const Json* rows = FindColumn(table, "data");
    // {"data":[]} passes and visits nothing. A text whose top level is not an object is refused
    // here as well, since `find` then reports no member.
    if (rows == nullptr || !rows->is_array()) throw JsonError("it has no array \"data\"");

    for (std::size_t index = 0; index < rows->size(); ++index) {
        try {
            // Without this check a row such as 5 would seem to have no columns, and would pass as
            // a record full of defaults.
            if (!(*rows)[index].is_object()) throw JsonError("expected an object");
            visit((*rows)[index]);
        } catch (const JsonError& error) {
            // Rows count from 0, so a fault in the third record reads "row 2: ...". Errors thrown
            // by `visit` get the same prefix.
            throw JsonError(fmt::format("row {}: {}", index, error.what()));
        }
    }
}

// The pointer leads into `row` and is good only as long as that JSON value lives.
const Json* FindColumn(const Json& row, std::string_view name) {
    const auto member = row.find(name);
    return member != row.end() ? &*member : nullptr;
}

void QuitForBrokenTable(const TableError& error) {
    Application::Fail(error.what());
}

}  // namespace crystalhold
