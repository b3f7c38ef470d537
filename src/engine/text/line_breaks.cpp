#include "engine/text/line_breaks.h"

#include <algorithm>
#include <utility>

#include "engine/text/strings.h"
#include "engine/text/utf8.h"

namespace crystalhold {
namespace {

/// Where the first line of `text`, which is longer than `lineLength`, ends, and where the next one begins. The spaces
/// that `indent` counts begin the text and fall short of a line.
std::pair<std::size_t, std::size_t> FirstLine(std::u32string_view text, std::size_t lineLength, std::size_t indent) {
    // A space may stand just past the line's end; a slash must fit within it. Neither within the indent, which would
    // leave a line of nothing but spaces, or a slash alone on one.
    for (std::size_t at = lineLength; at > indent; --at) {
        if (text[at] == U' ') return {at, at + 1};
        if (text[at - 1] == U'/' && at - 1 > indent) return {at, at};
    }
    return {lineLength, lineLength};
}

std::u32string BreakParagraph(std::u32string_view text, std::size_t lineLength) {
    // A paragraph's own indent stays, unless it would fill a line by itself.
    std::size_t indent = std::min(text.find_first_not_of(U' '), text.size());
    if (indent >= lineLength) {
        text.remove_prefix(indent);
        indent = 0;
    }
    std::u32string broken;
    while (text.size() > lineLength) {
        const auto [end, next] = FirstLine(text, lineLength, std::exchange(indent, 0));
        std::u32string_view line = text.substr(0, end);
        while (!line.empty() && line.back() == U' ') line.remove_suffix(1);
        broken.append(line) += U'\n';
        text.remove_prefix(next);
        while (!text.empty() && text.front() == U' ') text.remove_prefix(1);
    }
    return broken.append(text);
}

}  // namespace

std::string BreakLines(std::string_view text, std::size_t lineLength) {
    lineLength = std::max<std::size_t>(lineLength, 1);
    std::u32string broken;
    bool first = true;
    for (const std::string_view paragraph : Split(text, '\n')) {
        if (!std::exchange(first, false)) broken += U'\n';
        broken += BreakParagraph(DecodeUtf8(paragraph), lineLength);
    }
    return EncodeUtf8(broken);
}

}  // namespace crystalhold
