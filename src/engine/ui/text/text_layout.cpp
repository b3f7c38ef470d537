#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/ui/text/rich_text.h"

namespace crystalhold {
namespace {

using Letter = TextLayout::Letter;
using Line = TextLayout::Line;

/// Each attempt to fit is this much smaller than the one before.
constexpr float shrinkStep = 0.94f;

/// Ems of a block's height that are air above and below the ink, and may stick out of the box.
constexpr float spareLeading = 0.22f;

/// A last line below this fraction of the longest looks lost.
constexpr float shortestLastLine = 0.4f;

/// Canvas units.
constexpr float tolerance = 0.5f;

constexpr std::u32string_view neverFirst =
    U"!%),.:;?]}’”…‥、。〉》」』】〕々ー～・！％），．：；？ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view neverLast = U"([{+‘“〈《「『【〔（";

/// Chinese characters, kana and their punctuation. Korean is written with spaces and breaks at those.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;
    if (before == U' ') return true;
    if (neverFirst.find(after) != std::u32string_view::npos) return false;
    if (neverLast.find(before) != std::u32string_view::npos) return false;
    return IsIdeographic(before) || IsIdeographic(after);
}

Line Trimmed(std::span<const Letter> letters, std::size_t begin, std::size_t end) {
    while (end > begin && letters[end - 1].glyph.character == U' ') --end;
    Line line{begin, end};
    for (std::size_t i = begin; i < end; ++i) line.width += letters[i].glyph.advance;
    return line;
}

std::vector<Line> BreakLines(std::span<const Letter> letters, float maxWidth, bool splitsWords) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    const auto endLine = [&](std::size_t end, std::size_t next) {
        lines.push_back(Trimmed(letters, begin, end));
        begin = lastBreak = next;
        width = 0;
        return next;
    };

    for (std::size_t i = 0; i < letters.size();) {
        const Glyph& glyph = letters[i].glyph;
        if (i > begin && MayBreakBetween(letters[i - 1].glyph.character, glyph.character)) lastBreak = i;
        // A word that may be split is split between a path's folders first, but not after a slash that begins it.
        if (splitsWords && i > begin + 1 && letters[i - 1].glyph.character == U'/') lastBreak = i;
        const bool tooWide = glyph.character != U' ' && width + glyph.advance > maxWidth;

        if (glyph.character == U'\n') {
            i = endLine(i, i + 1);
        } else if (tooWide && lastBreak > begin) {
            i = endLine(lastBreak, lastBreak);
        } else if (tooWide && splitsWords && i > begin) {
            i = endLine(i, i);
        } else {
            width += glyph.advance;
            ++i;
        }
    }
    if (!letters.empty()) endLine(letters.size(), letters.size());
    return lines;
}

float Longest(std::span<const Line> lines) {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
}

/// Hands words down to a short last line, for as long as that takes no further line.
void FillLastLine(std::span<const Letter> letters, std::vector<Line>& lines) {
    while (lines.size() > 1 && lines.back().width < shortestLastLine * Longest(lines)) {
        std::vector<Line> narrower = BreakLines(letters, Longest(lines) * 0.99f, false);
        if (narrower.size() != lines.size() || Longest(narrower) >= Longest(lines)) return;
        lines = std::move(narrower);
    }
}

void SetAtSize(TextLayout& layout, const TextLayoutDef& def, float fontSize, bool splitsWords) {
    const Vec2 room = def.box + tolerance;
    const float maxWidth = def.wraps ? room.x / fontSize : std::numeric_limits<float>::infinity();
    layout.lines = BreakLines(layout.letters, maxWidth, splitsWords);
    FillLastLine(layout.letters, layout.lines);
    layout.fontSize = fontSize;
    layout.size =
        Vec2{Longest(layout.lines), static_cast<float>(layout.lines.size()) * TextLayout::lineHeight} * fontSize;
    layout.overflows = layout.size.x > room.x || layout.size.y - spareLeading * fontSize > room.y;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view richText, const TextLayoutDef& def) {
    TextLayout layout;
    for (const auto& [character, color] : ParseRichText(richText)) {
        if (character < U' ' && character != U'\n') continue;
        const Glyph glyph = character == U'\n' ? Glyph{.character = character} : Fonts::Find(def.font, character);
        layout.letters.push_back({glyph, color});
        if (glyph.missing) ++layout.missingGlyphs;
    }

    const float smallest = std::max(def.minFontSize, 1.0f);
    for (float fontSize = def.fontSize; fontSize > smallest; fontSize = std::floor(fontSize * shrinkStep)) {
        SetAtSize(layout, def, fontSize, def.splitsWords);
        if (!layout.overflows) return layout;
    }
    SetAtSize(layout, def, smallest, true);
    return layout;
}

}  // namespace crystalhold
