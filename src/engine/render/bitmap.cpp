/*
 * Reads and writes PNG files as RGBA pixels through libpng's simplified API, turning its failures
 * into exceptions, and shrinks a picture by averaging blocks of two by two.
 */
#include "engine/render/bitmap.h"

#include <stdexcept>

#include <png.h>

namespace crystalhold {
namespace {

[[noreturn]] void Fail(const char* action, const std::filesystem::path& file, const png_image& image) {
    throw std::runtime_error(std::string("Cannot ") + action + " " + file.string() + ": " + image.message);
}

}  // namespace

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) Fail("read", file, image);
    // Set once the header has been read, this makes libpng convert the file's own format to four
    // bytes a pixel, which the buffer's size relies on.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(Vec2i(image.width, image.height), {});
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) Fail("read", file, image);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.x),
                    .height = static_cast<png_uint_32>(size.y),
                    .format = PNG_FORMAT_RGBA};
    if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) == 0) Fail("write", file, image);
}

Bitmap Bitmap::Halved() const {
    Bitmap half((size + 1) / 2, {});
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const Vec2i low{2 * x, 2 * y};
            // Odd sizes round up, so the last column or row stands in for its absent neighbour: in
            // a width of 5, x = 2 reads column 4 twice.
            const Vec2i high = glm::min(low + 1, size - 1);
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = at(low.x, low.y)[channel] + at(high.x, low.y)[channel] + at(low.x, high.y)[channel] +
                                at(high.x, high.y)[channel];
                // Adding 2 rounds to the nearest: a sum of 7 gives 2, not 1.
                half.at(x, y)[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace crystalhold
