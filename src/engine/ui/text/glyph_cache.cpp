/*
 * Turns glyphs into textured rectangles and keeps them by face, character, size and outline. Get
 * looks a glyph up and, the first time, rasterises it, grows it for an outline and has Pack copy
 * it into a page with room. Trim drops entries and pages together, because entries point at the
 * pages' textures.
 */
#include "engine/ui/text/glyph_cache.h"

#include <algorithm>
#include <utility>

#include "engine/math/scalar.h"

namespace crystalhold {
namespace {

constexpr int pageSize = 1024;
constexpr std::size_t maxPages = 6;

/// Blank texels round each glyph, so that filtering fades its edge out and never reaches a neighbour.
constexpr int margin = 1;

/// Outlines are kept in these fractions of a pixel.
constexpr float outlineSteps = 4;

/// Stamps a soft disc on every pixel of the shape's edge. A pixel's coverage says how far the edge lies within it.
GlyphMask Grown(const GlyphMask& mask, float radius) {
    // Ink ends within the rounded-up radius: one pixel further, the distance is at least radius +
    // 1, the largest extent.
    const int reach = SaturateToInt(std::ceil(radius));
    GlyphMask grown{mask.size + 2 * reach, mask.topLeft + Vec2i{-reach, reach}, {}};
    grown.coverage.resize(static_cast<std::size_t>(grown.size.x) * grown.size.y);

    const auto coverage = [&](int x, int y) -> int {
        return x >= 0 && y >= 0 && x < mask.size.x && y < mask.size.y ? mask.coverage[y * mask.size.x + x] : 0;
    };
    for (int y = 0; y < mask.size.y; ++y) {
        for (int x = 0; x < mask.size.x; ++x) {
            if (coverage(x, y) == 0) continue;
            // With four full neighbours a pixel is not on the edge, so it stamps only itself and
            // saves the disc.
            const bool inside =
                std::min({coverage(x - 1, y), coverage(x + 1, y), coverage(x, y - 1), coverage(x, y + 1)}) == 255;
            const int stamp = inside ? 0 : reach;
            const float extent = radius + static_cast<float>(coverage(x, y)) / 255;
            for (int dy = -stamp; dy <= stamp; ++dy) {
                for (int dx = -stamp; dx <= stamp; ++dx) {
                    std::uint8_t& pixel = grown.coverage[(y + reach + dy) * grown.size.x + x + reach + dx];
                    // With radius 1.5, a full edge pixel has extent 2.5, so a pixel 2 away gets
                    // 0.5, stored as 127.
                    const float ink = Clamp01(extent - glm::length(Vec2(dx, dy)));
                    pixel = std::max(pixel, static_cast<std::uint8_t>(ink * 255));
                }
            }
        }
    }
    return grown;
}

}  // namespace

// The callback holds this page's address, so a page must not move; _pages therefore owns pages by
// pointer.
GlyphCache::Page::Page()
    : bitmap(Vec2i(pageSize), {255, 255, 255, 0}), texture(Vec2i(pageSize), [this] { return bitmap; }) {}

const GlyphCache::Entry& GlyphCache::Get(const Glyph& glyph, int pixelsPerEm, float outline) {
    // An outline of 1.3 becomes 5 steps, drawn as 1.25 pixels, so nearly equal widths share a
    // picture.
    const int steps = SaturateToInt(std::round(outline * outlineSteps));
    const auto [known, isNew] = _entries.try_emplace({glyph.face, glyph.character, pixelsPerEm, steps});
    if (!isNew) return known->second;

    const GlyphMask mask = Fonts::Rasterise(glyph, pixelsPerEm);
    // A blank glyph keeps its empty entry, so it is not rasterised again.
    if (!mask.coverage.empty()) {
        known->second = Pack(steps > 0 ? Grown(mask, static_cast<float>(steps) / outlineSteps) : mask);
    }
    return known->second;
}

void GlyphCache::Trim() {
    if (_pages.size() <= maxPages) return;
    _entries.clear();
    _pages.clear();
}

GlyphCache::Entry GlyphCache::Pack(const GlyphMask& mask) {
    const Vec2i size = mask.size + 2 * margin;
    if (size.x > pageSize || size.y > pageSize) return {};
    Page& page = PageWithRoom(size);
    const Vec2i corner = page.pen;
    page.pen.x += size.x;
    page.shelfHeight = std::max(page.shelfHeight, size.y);

    for (int y = 0; y < mask.size.y; ++y) {
        for (int x = 0; x < mask.size.x; ++x) {
            page.bitmap.at(corner.x + margin + x, corner.y + margin + y)[3] = mask.coverage[y * mask.size.x + x];
        }
    }
    page.texture.Unload();

    // Bitmap rows run down but texture coordinates run up: a picture 20 high at the top starts at
    // texel 1004.
    const Vec2 texel(corner.x, pageSize - corner.y - size.y);
    const Vec2 fromPen(mask.topLeft.x - margin, mask.topLeft.y + margin - size.y);
    return {&page.texture,
            {texel / Vec2(pageSize), (texel + Vec2(size)) / Vec2(pageSize)},
            {fromPen, fromPen + Vec2(size)}};
}

// Tries only the newest page, on its current shelf or the next one down. Needs a size no larger
// than a page, which Pack has checked.
GlyphCache::Page& GlyphCache::PageWithRoom(Vec2i size) {
    if (!_pages.empty()) {
        Page& page = *_pages.back();
        if (page.pen.x + size.x > pageSize) page.pen = {0, page.pen.y + std::exchange(page.shelfHeight, 0)};
        if (page.pen.y + size.y <= pageSize) return page;
    }
    return *_pages.emplace_back(std::make_unique<Page>());
}

}  // namespace crystalhold
