#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace crystalhold {

/// All share their Latin letters and digits; they differ in the forms of the Chinese characters and the punctuation.
enum class Font { Latin, Japanese, Korean, ChineseSimplified, ChineseTraditional };

/// A character as one face of the font files draws it.
struct Glyph {
    Font face = Font::Latin;
    char32_t character = 0;
    float advance = 0;  ///< In ems.
    bool missing = false;
};

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphMask {
    Vec2i size;
    Vec2i topLeft;  ///< From the pen on the baseline, with y up.
    std::vector<std::uint8_t> coverage;
};

/// The font files, each opened when it is first needed.
class Fonts {
public:
    /// Throws std::runtime_error, with a line fit for the player, when a font file is missing or unreadable.
    static void Verify();

    /// The font of every text that names none.
    static Font standard();
    static void SetStandard(Font font);

    /// Falls back on the other font file when the font's own lacks the character.
    static Glyph Find(Font font, char32_t character);

    static GlyphMask Rasterise(const Glyph& glyph, int pixelsPerEm);
};

}  // namespace crystalhold
