#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/ui/text/fonts.h"

namespace crystalhold {

/// Pictures of glyphs, white, packed into textures as they are first drawn.
class GlyphCache {
public:
    struct Entry {
        const Texture* texture = nullptr;  ///< Null for a glyph without ink.
        Rect uv;
        Rect bounds;  ///< Pixels from the pen on the baseline.
    };

    static constexpr int maxPixelsPerEm = 256;

    /// With an outline, the picture is the glyph's shape grown by that many pixels.
    const Entry& Get(const Glyph& glyph, int pixelsPerEm, float outline);

    /// Starts afresh when sizes that came and went have filled too many pages. Invalidates every entry and texture, so
    /// it is for the moment before a frame is drawn.
    void Trim();

    std::size_t pageCount() const { return _pages.size(); }

private:
    /// Filled in shelves, from the top left.
    struct Page {
        Page();

        Bitmap bitmap;
        Texture texture;
        Vec2i pen;
        int shelfHeight = 0;
    };

    Entry Pack(const GlyphMask& mask);
    Page& PageWithRoom(Vec2i size);

    std::map<std::tuple<Font, char32_t, int, int>, Entry> _entries;
    std::vector<std::unique_ptr<Page>> _pages;
};

}  // namespace crystalhold
