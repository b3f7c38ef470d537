#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace crystalhold {

/// The text with line breaks put in so that no line holds more than `lineLength` characters (code points, not bytes;
/// `lineLength` at least 1). A line ends at the last space that fits, which is dropped, or after the last '/' that
/// fits, which stays, so that a path breaks between its folders; a word longer than a line is cut where the line is
/// full. The text's own line breaks are kept, and so are the spaces that begin a paragraph, unless they fill a line.
std::string BreakLines(std::string_view text, std::size_t lineLength);

}  // namespace crystalhold
