#include "engine/ui/text/fonts.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>

#include "engine/core/run_scoped.h"
#include "engine/io/resources.h"

namespace crystalhold {
namespace {

/// Advances are measured once, unhinted and large, so that a text breaks at the same places in every window.
constexpr int measuringSize = 512;

/// From here on, the Chinese, Japanese and Korean faces have their own ideas of dashes, quotes and symbols.
constexpr char32_t firstPunctuation = 0x2000;

template <auto Free>
struct Deleter {
    void operator()(auto* pointer) const { Free(pointer); }
};
using FontFile = std::unique_ptr<TTF_Font, Deleter<TTF_CloseFont>>;
using Surface = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;

FontFile Open(Font face, int hinting) {
    const std::string name = face == Font::Latin ? "Fonts/Latin.ttf" : "Fonts/Cjk.ttc";
    // The collection holds its faces in the order of the enumeration.
    const int index = face == Font::Latin ? 0 : static_cast<int>(face) - static_cast<int>(Font::Japanese);

    const auto path = Resources::FindFile(name);
    const auto fail = [](const ResourceError& error) {
        return std::runtime_error(std::string("Cannot load the font: ") + error.what());
    };
    if (!path) throw fail(Resources::Missing(name));
    FontFile file(TTF_OpenFontIndex(path->c_str(), measuringSize, index));
    if (!file) throw fail({*path, TTF_GetError()});
    TTF_SetFontHinting(file.get(), hinting);
    return file;
}

class Face {
public:
    explicit Face(Font font) : _font(font), _measurer(Open(font, TTF_HINTING_NONE)) {}

    const Glyph& Find(char32_t character) {
        const auto [known, isNew] = _glyphs.try_emplace(character);
        if (isNew) {
            int advance = 0;
            TTF_GlyphMetrics32(_measurer.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
            known->second = {_font, character, static_cast<float>(advance) / measuringSize,
                             TTF_GlyphIsProvided32(_measurer.get(), character) == 0};
        }
        return known->second;
    }

    TTF_Font* Rasteriser(int pixelsPerEm) {
        if (!_rasteriser) _rasteriser = Open(_font, TTF_HINTING_LIGHT);
        if (std::exchange(_rasterSize, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(_rasteriser.get(), pixelsPerEm);
        return _rasteriser.get();
    }

private:
    Font _font;
    FontFile _measurer;
    FontFile _rasteriser;
    int _rasterSize = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

class Library {
public:
    Library() { TTF_Init(); }

    ~Library() {
        _faces = {};
        TTF_Quit();
    }

    Face& face(Font font) {
        std::unique_ptr<Face>& slot = _faces[static_cast<std::size_t>(font)];
        if (!slot) slot = std::make_unique<Face>(font);
        return *slot;
    }

private:
    std::array<std::unique_ptr<Face>, static_cast<std::size_t>(Font::ChineseTraditional) + 1> _faces;
};

struct Settings {
    Font standard = Font::Latin;
};

Face& FaceOf(Font font) {
    return RunScoped<Library>().face(font);
}

}  // namespace

void Fonts::Verify() {
    // Every face, because a face first opened inside a text's layout could only log its failure there, at every frame.
    // Each is closed again at once: a face that opened from its file once opens again when a text needs it, and the
    // faces of the other languages would hold several megabytes for nothing.
    RunScoped<Library>();
    for (int face = 0; face <= static_cast<int>(Font::ChineseTraditional); ++face)
        Open(static_cast<Font>(face), TTF_HINTING_NONE);
}

Font Fonts::standard() {
    return RunScoped<Settings>().standard;
}

void Fonts::SetStandard(Font font) {
    RunScoped<Settings>().standard = font;
}

Glyph Fonts::Find(Font font, char32_t character) {
    const Font preferred = character < firstPunctuation ? Font::Latin : font;
    if (const Glyph& glyph = FaceOf(preferred).Find(character); !glyph.missing) return glyph;
    const Font eastern = font == Font::Latin ? Font::Japanese : font;
    return FaceOf(preferred == Font::Latin ? eastern : Font::Latin).Find(character);
}

GlyphMask Fonts::Rasterise(const Glyph& glyph, int pixelsPerEm) {
    TTF_Font* font = FaceOf(glyph.face).Rasteriser(pixelsPerEm);
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, glyph.character, &left, &right, &bottom, &top, nullptr);
    if (right <= left || top <= bottom) return {};

    // White on black in a palette of 256 greys, so a pixel's index is its coverage.
    const Surface line(TTF_RenderGlyph32_Shaded(font, glyph.character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!line) return {};

    // The surface is a whole line, widened where the ink reaches left of the pen or above the ascent.
    const Vec2i ink{std::max(left, 0), std::max(TTF_FontAscent(font) - top, 0)};
    const Vec2i size = glm::min(Vec2i{right - left, top - bottom}, Vec2i{line->w, line->h} - ink);
    if (size.x <= 0 || size.y <= 0) return {};

    GlyphMask mask{size, {left, top}, {}};
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* row = static_cast<const std::uint8_t*>(line->pixels) + (ink.y + y) * line->pitch + ink.x;
        mask.coverage.insert(mask.coverage.end(), row, row + size.x);
    }
    return mask;
}

}  // namespace crystalhold
