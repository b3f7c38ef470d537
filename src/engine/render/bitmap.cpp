#include "engine/render/bitmap.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace crystalhold {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(const char* action, const std::filesystem::path& file) {
    throw std::runtime_error(std::string("Cannot ") + action + " " + file.string() + ": " + SDL_GetError());
}

}  // namespace

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    const Surface surface(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (!surface) Fail("read", file);
    Bitmap bitmap({surface->w, surface->h}, {});
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * int{sizeof(Pixel)}) != 0) {
        Fail("read", file);
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface only borrows the pixels, and saving does not write to them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, 32,
                                                             size.x * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("write", file);
}

Bitmap Bitmap::Halved() const {
    Bitmap half((size + 1) / 2, {});
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const Vec2i low{2 * x, 2 * y};
            const Vec2i high = glm::min(low + 1, size - 1);
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = at(low.x, low.y)[channel] + at(high.x, low.y)[channel] + at(low.x, high.y)[channel] +
                                at(high.x, high.y)[channel];
                half.at(x, y)[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace crystalhold
