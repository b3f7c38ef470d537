#include "engine/text/line_breaks.h"

#include <algorithm>
#include <utility>

#include "engine/text/strings.h"
#include "engine/text/utf8.h"

namespace crystalhold {
namespace {

/// Chinese characters, kana, Hangul and full-width forms take two columns of a font of fixed width, as the system's
/// fonts draw them.
std::size_t ColumnsOf(char32_t c) {
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6);
    return wide ? 2 : 1;
}

/// How many of the first characters fit in that many columns: at least one, so that every line takes something.
std::size_t FittingCount(std::u32string_view text, std::size_t columns) {
    std::size_t count = 0;
    for (std::size_t used = 0; count < text.size(); ++count) {
        used += ColumnsOf(text[count]);
        if (used > columns) break;
    }
    return std::max<std::size_t>(count, 1);
}

/// Where the first line of `text` ends and where the next one begins, when only its first `fit` characters fit. The
/// spaces that `indent` counts begin the text and fall short of a line.
std::pair<std::size_t, std::size_t> FirstLine(std::u32string_view text, std::size_t fit, std::size_t indent) {
    // A space may stand just past the line's end; a slash must fit within it. Neither within the indent, which would
    // leave a line of nothing but spaces, or a slash alone on one.
    for (std::size_t at = fit; at > indent; --at) {
        if (text[at] == U' ') return {at, at + 1};
        if (text[at - 1] == U'/' && at - 1 > indent) return {at, at};
    }
    return {fit, fit};
}

std::u32string BreakParagraph(std::u32string_view text, std::size_t lineLength) {
    // A paragraph's own indent stays, unless it would fill a line by itself.
    std::size_t indent = std::min(text.find_first_not_of(U' '), text.size());
    if (indent >= lineLength) {
        text.remove_prefix(indent);
        indent = 0;
    }
    std::u32string broken;
    for (std::size_t fit = FittingCount(text, lineLength); fit < text.size(); fit = FittingCount(text, lineLength)) {
        const auto [end, next] = FirstLine(text, fit, std::exchange(indent, 0));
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
