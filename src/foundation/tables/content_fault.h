#pragma once

#include <string_view>

namespace crystalhold {

/// A row of a design table that names what does not exist, such as "the template Version3/Monster/Slime" or "the
/// monster 99". The row is skipped where it is used, as the game does for any row it cannot use, and the fault is
/// logged the first time that it is met in a run: a battle meets it again at every spawn or shot. Rows are named by
/// their `keyIndex`.
void ReportMissing(std::string_view table, int row, std::string_view missing);

/// A row of a design table that asks for more of a thing at once than the game makes, such as 1000000 "summons" where
/// `most` come. The row is used with `most`, and the fault is logged the first time that it is met in a run.
void ReportTooMany(std::string_view table, int row, std::string_view what, int count, int most);

/// The same for a template of the current art version, by its path within it, such as "Monster/Slime", that is missing
/// or is not of the kind that the row's use needs.
void ReportMissingTemplate(std::string_view table, int row, std::string_view path);

}  // namespace crystalhold
