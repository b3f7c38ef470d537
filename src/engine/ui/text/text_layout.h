#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/text/fonts.h"

namespace crystalhold {

struct TextLayoutDef {
    Font font = Font::Latin;
    Vec2 box;  ///< May be infinite on either axis.
    float fontSize = 0;
    float minFontSize = 0;
    bool wraps = true;
    /// Whether a word may be split at any size, as a path must be, and not only at the smallest: after a '/' where one
    /// fits, between its folders.
    bool splitsWords = false;

    bool operator==(const TextLayoutDef&) const = default;
};

/// A text broken into lines, at the largest size at which it fits its box.
struct TextLayout {
    /// In ems.
    static constexpr float lineHeight = 1.22f;

    struct Letter {
        Glyph glyph;
        std::optional<Color> color;
    };

    /// The letters from `begin` up to `end`, without the spaces at which the line broke.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;  ///< In ems.
    };

    std::vector<Letter> letters;
    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size;
    bool overflows = false;
    int missingGlyphs = 0;

    /// Lines break at spaces and between Chinese and Japanese characters, but never before a closing mark or after an
    /// opening one. A word is split only when it is too long even at the smallest size, unless the definition splits
    /// words anyway, and then after its last '/' that fits, if any. Lines break early rather than leave a stub of a
    /// last one.
    static TextLayout Of(std::string_view richText, const TextLayoutDef& def);
};

}  // namespace crystalhold
