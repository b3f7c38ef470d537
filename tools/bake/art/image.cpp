/*
 * Turns rendered texels into what a page needs: finds the visible part, cuts it out, gives
 * transparent texels a colour, pastes pictures with repeated edges and encodes the result as PNG.
 * Crop and Paste index texels directly, so the caller keeps their rectangles within both images.
 * VisibleBounds gives Crop a rectangle that fits any image of at least one texel.
 */
#include "bake/art/image.h"

#include <algorithm>

#include <png.h>

#include "bake/job.h"

namespace crystalhold::bake {

Rect VisibleBounds(const Image& image) {
    int left = image.width;
    int top = image.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y).alpha == 0) continue;
            // The right and bottom ends are exclusive, hence the 2: a lone visible texel at x = 5
            // in a row of 10 gives left 4 and right 7, a width of 3. At the image's edge the
            // margin is cut off.
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, image.width));
            bottom = std::max(bottom, std::min(y + 2, image.height));
        }
    }
    // A visible texel makes right at least 1, so 0 means that none was found.
    if (right == 0) return {0, 0, 1, 1};
    return {left, top, right - left, bottom - top};
}

Image Crop(const Image& image, Rect rect) {
    Image part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) std::copy_n(&image.At(rect.x, rect.y + y), rect.width, &part.At(0, y));
    return part;
}

void BleedColour(Image& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y).alpha > 0) continue;
            Texel strongest;
            for (int row = std::max(y - 1, 0); row < std::min(y + 2, image.height); ++row) {
                for (int column = std::max(x - 1, 0); column < std::min(x + 2, image.width); ++column) {
                    if (image.At(column, row).alpha > strongest.alpha) strongest = image.At(column, row);
                }
            }
            // Alpha stays 0, so a texel filled here cannot be the strongest for a later one.
            // Colour thus spreads by one texel, although the image is changed in place.
            image.At(x, y) = {strongest.red, strongest.green, strongest.blue, 0};
        }
    }
}

void Paste(Image& page, const Image& image, int x, int y, int extrusion) {
    for (int row = -extrusion; row < image.height + extrusion; ++row) {
        for (int column = -extrusion; column < image.width + extrusion; ++column) {
            page.At(x + column, y + row) =
                image.At(std::clamp(column, 0, image.width - 1), std::clamp(row, 0, image.height - 1));
        }
    }
}

std::string EncodePng(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound. The write sets size to the real length, to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.texels.data(), 0, nullptr)) {
        throw Error("cannot encode a PNG: {}", png.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace crystalhold::bake
