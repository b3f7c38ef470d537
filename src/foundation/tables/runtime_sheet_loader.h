#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/task.h"
#include "foundation/tables/table_fields.h"

namespace crystalhold {

/// One tab of the spreadsheet, and how the cells of its columns are read.
struct SheetTab {
    enum class CellType { Int, Float, Text };

    std::string name;  ///< Its key among the settings' tab ids, which need not be its table's name.
    std::map<std::string, CellType, std::less<>> columns;
    int rowLimit = -1;  ///< Unless negative, the last data row that is read, counted from 0.

    /// A tab whose columns are the fields of `Row`.
    template <class Row>
    static SheetTab Of(std::string name) {
        SheetTab tab{.name = std::move(name)};
        Row row;
        VisitFields(row, [&tab](const char* column, const auto& field) { tab.columns[column] = TypeOf(field); });
        return tab;
    }

private:
    /// Enumerations too, but for the one that is written by name.
    template <class T>
    static CellType TypeOf(const T&) {
        return CellType::Int;
    }
    static CellType TypeOf(float) { return CellType::Float; }
    static CellType TypeOf(const std::string&) { return CellType::Text; }
    static CellType TypeOf(UpgradeAbilityType) { return CellType::Text; }
};

/// Downloads the design tables from the designers' online spreadsheet, whose address and ids are in the `Settings`, and
/// turns each tab into the text that a shipped table has.
///
/// Counting from 0, a tab has its table's name in row 1, the field names in row 3 and a record in each row from 5, all
/// from column 2. A failed download, a tab without a name and a cell that is not its field's type throw.
class RuntimeSheetLoader {
public:
    /// JSON texts, by table name.
    using Tables = std::map<std::string, std::string, std::less<>>;

    /// Every tab, one after another. Of two that name one table the later counts.
    static Task<Tables> LoadAsync();

    /// Answers the tab's table name and JSON text.
    static Task<std::pair<std::string, std::string>> LoadSheetAsync(std::string spreadsheetId, SheetTab tab);

    /// -1 for a tab that the settings give no id.
    static int GetGid(const SheetTab& tab);
};

}  // namespace crystalhold
