#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace crystalhold {

/// Shows UTF-8 text, which wraps and then shrinks to stay inside the rectangle. `<color=#RRGGBB>`, `<color=#RRGGBBAA>`
/// and `<color=name>` hold until `</color>`; anything else in angle brackets is plain text.
///
/// Nothing is measured before the text is drawn or asked about, so setting it in every frame is cheap.
class Text final : public Graphic {
public:
    /// The height of an em in canvas units, and the fraction of it down to which the text may shrink.
    float fontSize = 40;
    float minScale = 0.5f;
    bool wraps = true;
    /// Whether a word too long for a line is split before the text shrinks, as a path must be, which has no spaces:
    /// after its last '/' that fits, or else where the line is full.
    bool splitsWords = false;

    /// Where in the rectangle the lines gather, as fractions from the bottom left.
    Vec2 alignment{0.5f, 0.5f};

    /// In ems, so that it shrinks with the text.
    float outlineWidth = 0;
    Color outlineColor = colors::black;

    /// Without one, `Fonts::standard`.
    std::optional<Font> font;

    const std::string& text() const { return _text; }
    void SetText(std::string text);

    /// Without its tags.
    std::string plainText() const;

    /// Whether the text does not fit even at its smallest.
    bool overflows() const { return LayoutIn(rectTransform().size()).overflows; }
    int missingGlyphs() const { return LayoutIn(rectTransform().size()).missingGlyphs; }

    /// The box round the lines, in the object's own space.
    Rect textBounds() const;

    void Draw(DrawList& list, const Placement& placement) const override;
    float PreferredLength(Axis axis) const override;

private:
    /// The last layout made for one purpose, and what it was made from.
    struct CachedLayout {
        std::optional<TextLayoutDef> def;
        TextLayout layout;
    };

    const TextLayout& LayoutIn(Vec2 box) const { return Lookup(_shown, box); }
    const TextLayout& Lookup(CachedLayout& cache, Vec2 box) const;

    std::string _text;
    mutable CachedLayout _shown;
    mutable std::array<CachedLayout, 2> _preferred;
};

}  // namespace crystalhold
