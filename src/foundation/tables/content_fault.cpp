/*
 * Words the faults of design table rows as single log lines that name the row and its table. The
 * callers decide what becomes of the row; nothing here changes or skips it.
 */
#include "foundation/tables/content_fault.h"

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/text/format.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {

void ReportMissing(std::string_view table, int row, std::string_view missing) {
    Log::ErrorOnce(Format("The row {0} of the table {1} names {2}, which does not exist", row, table, missing));
}

void ReportTooMany(std::string_view table, int row, std::string_view what, int count, int most) {
    Log::ErrorOnce(Format("The row {0} of the table {1} asks for {2} {3}, more than the {4} that come at once", row,
                          table, count, what, most));
}

void ReportMissingTemplate(std::string_view table, int row, std::string_view path) {
    const std::string fullPath = AssetLoader::PathOf(path);
    // A template that exists can only have been refused for its kind, so it gets its own words.
    // Otherwise "the template " and the full path go through the common wording for missing
    // things.
    if (Prefabs::Exists(fullPath)) {
        Log::ErrorOnce(
            Format("The row {0} of the table {1} names the template {2}, which is not of the kind needed there", row,
                   table, fullPath));
        return;
    }
    ReportMissing(table, row, "the template " + fullPath);
}

}  // namespace crystalhold
