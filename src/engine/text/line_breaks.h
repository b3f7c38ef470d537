#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace crystalhold {

/// The text with line breaks put in so that no line takes more than `lineLength` columns (of code points, not bytes,
/// and two for a Chinese, Japanese or Korean character, which is drawn twice as wide; `lineLength` at least 1, and one
/// character at least on a line). A line ends at the last space that fits, which is dropped, or after the last '/' that
/// fits, which stays, so that a path breaks between its folders; a word longer than a line is cut where the line is
/// full. The text's own line breaks are kept, and so are the spaces that begin a paragraph, unless they fill a line.
std::string BreakLines(std::string_view text, std::size_t lineLength);

}  // namespace crystalhold
