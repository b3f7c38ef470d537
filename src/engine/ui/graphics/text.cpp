#include "engine/ui/graphics/text.h"

#include <algorithm>
#include <limits>

#include "engine/core/run_scoped.h"
#include "engine/render/draw_list.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/glyph_cache.h"
#include "engine/ui/text/rich_text.h"

namespace crystalhold {
namespace {

constexpr float unbounded = std::numeric_limits<float>::infinity();

/// From the middle of a line down to its baseline, in ems: this centres capitals and Chinese characters alike.
constexpr float baselineDrop = 0.36f;

/// The pixels for each canvas unit at which glyphs are rasterised: exact for an unscaled object, and in half octaves
/// around that, so that an animated scale asks for a handful of sizes only.
float RasterScale(const Affine& toScreen) {
    const float resting = Canvas::scaleFactor();
    const float zoom = std::max(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis)) / resting;
    return resting * std::exp2(std::round(std::log2(std::max(zoom, 0.1f)) * 2) / 2);
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _shown.def.reset();
    for (CachedLayout& cache : _preferred) cache.def.reset();
}

std::string Text::plainText() const {
    std::u32string plain;
    for (const StyledCharacter& styled : ParseRichText(_text)) plain += styled.character;
    return EncodeUtf8(plain);
}

Rect Text::textBounds() const {
    const Rect rect = rectTransform().rect();
    const Vec2 size = LayoutIn(rect.size()).size;
    const Vec2 corner = rect.At(alignment) - size * alignment;
    return {corner, corner + size};
}

void Text::Draw(DrawList& list, const Placement& placement) const {
    const float alpha = color.a * placement.tint.a;
    if (_text.empty() || alpha <= 0) return;
    const TextLayout& layout = LayoutIn(placement.rect.size());
    const Affine& toScreen = placement.toScreen;
    const float em = layout.fontSize;
    const float rasterScale = RasterScale(toScreen);
    const int pixelsPerEm = std::clamp(SaturateToInt(std::round(em * rasterScale)), 4, GlyphCache::maxPixelsPerEm);

    // Upright text at its raster's size is put on whole pixels, texel for pixel, which keeps it sharp.
    const auto matches = [&](Vec2 axis, Vec2 unit) { return glm::distance(axis / rasterScale, unit) < 0.002f; };
    const bool snaps = matches(toScreen.xAxis, {1, 0}) && matches(toScreen.yAxis, {0, 1}) &&
                       std::abs(em * rasterScale - static_cast<float>(pixelsPerEm)) < 1;
    const float unitsPerTexel = em / static_cast<float>(pixelsPerEm);

    const auto addLetters = [&](float outline, const auto& colorOf) {
        const float top = placement.rect.At(alignment).y + layout.size.y * (1 - alignment.y);
        Vec2 pen{0, top - em * (TextLayout::lineHeight / 2 + baselineDrop)};
        for (const TextLayout::Line& line : layout.lines) {
            pen.x = placement.rect.At(alignment).x - line.width * em * alignment.x;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const TextLayout::Letter& letter = layout.letters[i];
                const GlyphCache::Entry& entry = RunScoped<GlyphCache>().Get(letter.glyph, pixelsPerEm, outline);
                const Affine glyphToScreen = snaps ? Affine{.origin = glm::round(toScreen.MapPoint(pen))}
                                                   : toScreen * Affine::From(pen, 0, Vec2(unitsPerTexel));
                if (entry.texture != nullptr) {
                    list.AddRect(*entry.texture, glyphToScreen, entry.bounds, entry.uv,
                                 colorOf(letter) * placement.tint);
                }
                pen.x += letter.glyph.advance * em;
            }
            pen.y -= em * TextLayout::lineHeight;
        }
    };

    // The outline lies under the whole glyph, so it fades faster lest it darken letters that are fading.
    if (outlineWidth > 0) {
        addLetters(outlineWidth * static_cast<float>(pixelsPerEm),
                   [&](const auto&) { return outlineColor.WithAlpha(outlineColor.a * color.a * alpha); });
    }
    addLetters(0, [&](const auto& letter) { return letter.color ? *letter.color * Color{.a = color.a} : color; });
}

float Text::PreferredLength(Axis axis) const {
    const Vec2 box{axis == Horizontal ? unbounded : rectTransform().size().x, unbounded};
    return std::ceil(Lookup(_preferred[axis], box).size[axis]);
}

const TextLayout& Text::Lookup(CachedLayout& cache, Vec2 box) const {
    // Rounded, so that the last bits of a moving rectangle's size do not count as a change.
    const TextLayoutDef def{
        font.value_or(Fonts::standard()), glm::round(box), fontSize, fontSize * minScale, wraps, splitsWords};
    if (cache.def != def) cache = {def, TextLayout::Of(_text, def)};
    return cache.layout;
}

}  // namespace crystalhold
