#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/json.h"
#include "foundation/tables/table_error.h"
#include "foundation/tables/upgrade_data.h"

namespace crystalhold {

/// By its number, or by its name as the spreadsheet has it.
void from_json(const Json& json, UpgradeAbilityType& ability);

/// The text asset at a resource path. Throws `ResourceError` when it is missing or cannot be read.
TableText LoadTableText(std::string_view path);

/// Reads the table `name` from the text that `fetch` gives. Whatever either throws comes out as a `TableError` that
/// names the table and, once its text is found, the file that holds it.
void ReadTableText(std::string_view name, const std::function<TableText()>& fetch,
                   const std::function<void(const std::string& text)>& read);

/// Visits the records of a table's text, which is {"data":[record, ...]}. Throws `JsonError`, naming the row at fault.
void ForEachTableRow(std::string_view text, const std::function<void(const Json&)>& visit);

/// The member of exactly that name, or null.
const Json* FindColumn(const Json& row, std::string_view name);

/// The rows of a table's text, for any record that has a `VisitFields`. A field without a member keeps its default.
template <class Row>
std::vector<Row> ReadTable(std::string_view text) {
    std::vector<Row> rows;
    ForEachTableRow(text, [&rows](const Json& json) {
        VisitFields(rows.emplace_back(), [&json](std::string_view name, auto& field) {
            if (FindColumn(json, name) != nullptr) ReadMember(json, name, field);
        });
    });
    return rows;
}

/// The game cannot be played without any one of its tables: reports the error and ends it as failed.
void QuitForBrokenTable(const TableError& error);

}  // namespace crystalhold
