#include "engine/platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL_render.h>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"

namespace crystalhold {
namespace {

struct UploadedTexture : Texture::DeviceCopy {
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, &SDL_DestroyTexture};
};

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    const auto mean = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b),
             mean(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// Whether the quad is an upright rectangle on the screen and, with `texture`, in the texture too.
bool IsUpright(const std::array<SDL_Vertex, 4>& quad, bool texture) {
    const auto across = [texture](const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.y == b.position.y && (!texture || a.tex_coord.y == b.tex_coord.y);
    };
    const auto down = [texture](const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.x == b.position.x && (!texture || a.tex_coord.x == b.tex_coord.x);
    };
    return (across(quad[0], quad[1]) && down(quad[1], quad[2]) && across(quad[2], quad[3]) && down(quad[3], quad[0])) ||
           (down(quad[0], quad[1]) && across(quad[1], quad[2]) && down(quad[2], quad[3]) && across(quad[3], quad[0]));
}

}  // namespace

void SdlRenderer::Release::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void SdlRenderer::Release::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

SdlRenderer::SdlRenderer(SDL_Window& window) : _renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    Check("Cannot draw into the window: ");
    SDL_RendererInfo info;
    SDL_GetRendererInfo(_renderer.get(), &info);
    Log::Info(std::string("Drawing with SDL's renderer ") + info.name);
}

SdlRenderer::SdlRenderer(Vec2i size)
    : _target(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888)),
      _renderer(_target ? SDL_CreateSoftwareRenderer(_target.get()) : nullptr) {
    Check("Cannot draw into memory: ");
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Check(const char* failure) {
    if (!_renderer) throw std::runtime_error(failure + std::string(SDL_GetError()));
    SDL_RendererInfo info;
    SDL_GetRendererInfo(_renderer.get(), &info);
    _rasterisesInIntegers = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Vec2 SdlRenderer::outputSize() const {
    Vec2i size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void SdlRenderer::Present(const DrawList& frame) {
    SDL_Renderer* renderer = _renderer.get();
    const Pixel background = frame.background().ToBytes();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, background[0], background[1], background[2], SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);

    // SDL measures from the top, on the screen and in textures.
    const float top = frame.screenSize().y;
    for (const DrawList::Batch& batch : frame.batches()) {
        const Vec2i min(glm::round(batch.clip.min));
        const Vec2i max(glm::round(batch.clip.max));
        if (min.x == max.x || min.y == max.y) continue;
        const SDL_Rect clip{min.x, static_cast<int>(top) - max.y, max.x - min.x, max.y - min.y};
        SDL_Texture* texture = Upload(*batch.texture);
        Vec2i texels;
        SDL_QueryTexture(texture, nullptr, nullptr, &texels.x, &texels.y);

        _vertices.clear();
        for (const DrawList::Quad& quad : frame.quads(batch)) {
            Corners corners;
            for (std::size_t i = 0; i < quad.size(); ++i) {
                const auto& [position, color, uv] = quad[i];
                const Vec2 inside = glm::clamp(uv, 0.0f, 1.0f);
                corners[i] = {
                    {position.x, top - position.y}, {color[0], color[1], color[2], color[3]}, {inside.x, 1 - inside.y}};
            }
            AddQuad(corners, texels, clip);
        }
        const std::size_t quads = _vertices.size() / 4;
        while (_indices.size() < 6 * quads) {
            const int first = static_cast<int>(_indices.size() / 6 * 4);
            _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }

        SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderGeometry(renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(6 * quads));
    }
    SDL_RenderPresent(renderer);
}

// SDL 2.26 (Debian 12 ships 2.26.5) rasterises a triangle on its software renderer in 32-bit integers, at half a
// pixel, from corners cut to whole pixels and texels. It multiplies the texel column and row of the triangle's last
// corner by the cross product of two sides in half pixels, which runs past 2^31 once, at a texel 1,470 rows down the
// atlas, the triangle's bounding rectangle holds some 365,000 pixels. Every texel that it then reads lies far from
// the right one, and outside the texture for a panel of the lobby that runs off a window of 387 x 688 pixels: the
// game crashed there. Corners far off the screen run past 2^31 in the cross products themselves. So on that renderer
// a quad that could do either is cut into quarters until every part stays within both limits, and the parts that
// miss the clip are left out. The parts show what the quad's two triangles show wherever it is a parallelogram, as
// every quad of the interface and of the sprites is.
//
// That renderer copies a quad instead, far faster than it fills two triangles, when the quad is an upright rectangle
// of one colour whose triangles meet on the diagonal from its top left corner to its bottom right one. It then takes
// the texture upright, and so the triangles of a quad whose texture is turned are made to meet on the other diagonal.
// A copy has no limits of its own, but one that runs off the screen is first drawn whole into a picture of its size,
// so a copy larger than four clips is cut too.
void SdlRenderer::AddQuad(const Corners& quad, Vec2 texels, const SDL_Rect& clip, int splits) {
    Vec2 low(quad[0].position.x, quad[0].position.y);
    Vec2 high = low;
    float texel = 1;
    for (const SDL_Vertex& corner : quad) {
        low = glm::min(low, Vec2(corner.position.x, corner.position.y));
        high = glm::max(high, Vec2(corner.position.x, corner.position.y));
        texel = std::max({texel, corner.tex_coord.x * texels.x, corner.tex_coord.y * texels.y});
    }
    // A comparison with a coordinate that is not a number fails, and leaves such a quad out too.
    if (!(high.x > static_cast<float>(clip.x) && low.x < static_cast<float>(clip.x + clip.w) &&
          high.y > static_cast<float>(clip.y) && low.y < static_cast<float>(clip.y + clip.h))) {
        return;
    }
    if (!_rasterisesInIntegers) {
        _vertices.insert(_vertices.end(), quad.begin(), quad.end());
        return;
    }

    const bool upright = IsUpright(quad, false);
    const bool copied = IsUpright(quad, true) && SameColor(quad[0].color, quad[1].color) &&
                        SameColor(quad[0].color, quad[2].color) && SameColor(quad[0].color, quad[3].color);
    const bool fromTopLeft = (quad[0].position.x < quad[2].position.x) == (quad[0].position.y < quad[2].position.y);

    // Any triangle within the bounds, a pixel wider each way for the cut, has a cross product of at most their area.
    constexpr double limit = 2147483648.0;
    constexpr float farthest = 8191;
    const double area = (static_cast<double>(high.x) - low.x + 2) * (static_cast<double>(high.y) - low.y + 2);
    const Vec2 reach = glm::max(glm::abs(low), glm::abs(high));
    const bool fits =
        std::max(reach.x, reach.y) < farthest && (copied ? area <= 4.0 * clip.w * clip.h : 4 * area * texel < limit);
    if (fits) {
        Corners drawn = quad;
        // A copy cuts its left edge and its width to whole pixels apart, which opens a gap between neighbours.
        if (copied) {
            for (SDL_Vertex& corner : drawn) {
                corner.position = {std::round(corner.position.x), std::round(corner.position.y)};
            }
        }
        if (upright && fromTopLeft != copied) std::rotate(drawn.begin(), drawn.begin() + 1, drawn.end());
        _vertices.insert(_vertices.end(), drawn.begin(), drawn.end());
        return;
    }
    if (splits == 0) return;

    const std::array middles{Midpoint(quad[0], quad[1]), Midpoint(quad[1], quad[2]), Midpoint(quad[2], quad[3]),
                             Midpoint(quad[3], quad[0])};
    const SDL_Vertex center = Midpoint(middles[0], middles[2]);
    AddQuad({quad[0], middles[0], center, middles[3]}, texels, clip, splits - 1);
    AddQuad({middles[0], quad[1], middles[1], center}, texels, clip, splits - 1);
    AddQuad({center, middles[1], quad[2], middles[2]}, texels, clip, splits - 1);
    AddQuad({middles[3], center, middles[2], quad[3]}, texels, clip, splits - 1);
}

Bitmap SdlRenderer::picture() const {
    const Vec2i size(outputSize());
    Bitmap picture(size, {});
    SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                         size.x * int{sizeof(Pixel)});
    return picture;
}

SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
    // A copy that another device keeps is replaced, as a tool may draw with two.
    if (const auto* kept = dynamic_cast<const UploadedTexture*>(texture.deviceCopy().get())) return kept->texture.get();
    const Bitmap bitmap = texture.Fetch();
    SDL_Texture* uploaded = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              bitmap.size.x, bitmap.size.y);
    if (uploaded == nullptr) throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
    auto copy = std::make_unique<UploadedTexture>();
    copy->texture.reset(uploaded);
    SDL_UpdateTexture(uploaded, nullptr, bitmap.pixels.data(), bitmap.size.x * int{sizeof(Pixel)});
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    texture.deviceCopy() = std::move(copy);
    return uploaded;
}

}  // namespace crystalhold
