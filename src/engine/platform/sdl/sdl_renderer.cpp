#include "engine/platform/sdl/sdl_renderer.h"

#include <stdexcept>

#include "engine/render/draw_list.h"

namespace crystalhold {
namespace {

struct UploadedTexture : Texture::DeviceCopy {
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, &SDL_DestroyTexture};
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window)
    : _renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC), &SDL_DestroyRenderer) {
    if (!_renderer) throw std::runtime_error(std::string("Cannot draw into the window: ") + SDL_GetError());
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
        _vertices.clear();
        for (const DrawList::Quad& quad : frame.quads(batch)) {
            for (const auto& [position, color, uv] : quad) {
                const Vec2 inside = glm::clamp(uv, 0.0f, 1.0f);
                _vertices.push_back({{position.x, top - position.y},
                                     {color[0], color[1], color[2], color[3]},
                                     {inside.x, 1 - inside.y}});
            }
        }
        while (_indices.size() < 6 * batch.quadCount) {
            const int first = static_cast<int>(_indices.size() / 6 * 4);
            _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }

        const Vec2i min(glm::round(batch.clip.min));
        const Vec2i max(glm::round(batch.clip.max));
        if (min.x == max.x || min.y == max.y) continue;
        const SDL_Rect clip{min.x, static_cast<int>(top) - max.y, max.x - min.x, max.y - min.y};
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderGeometry(renderer, Upload(*batch.texture), _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(6 * batch.quadCount));
    }
    SDL_RenderPresent(renderer);
}

SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
    if (!texture.deviceCopy()) {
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
    }
    return static_cast<UploadedTexture&>(*texture.deviceCopy()).texture.get();
}

}  // namespace crystalhold
