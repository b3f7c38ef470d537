/*
 * Draws an SVG document with librsvg through a Cairo surface that uses the image's own texels as
 * its memory. Until the conversion at the end, those texels hold Cairo's premultiplied words
 * rather than straight RGBA.
 */
#include "bake/art/svg.h"

#include <algorithm>
#include <bit>
#include <memory>

#include <librsvg/rsvg.h>

#include "bake/job.h"

namespace crystalhold::bake {
namespace {

// Calls the library's own release function when the pointer goes out of scope, and nothing for
// null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Release(pointer); })>;

const guint8* Bytes(const std::string& text) {
    return reinterpret_cast<const guint8*>(text.data());
}

/// Cairo stores a pixel as one premultiplied ARGB word.
Texel FromCairo(Texel stored) {
    const auto word = std::bit_cast<std::uint32_t>(stored);
    const std::uint32_t alpha = word >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Divides the alpha out again, with half of it added to round to nearest: a stored 64 at
        // alpha 128 gives (64 * 255 + 64) / 128 = 128. Zero alpha has returned above, as it cannot
        // be divided by.
        return static_cast<std::uint8_t>(std::min(255U, (((word >> shift) & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Image RenderSvg(const std::string& svg, const std::string& styleSheet, int width, int height) {
    Image image(width, height);
    // The image is declared first and so outlives the surface that draws into it. A row takes four
    // bytes per texel, without padding.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.texels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};

    GError* failure = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_data(Bytes(svg), svg.size(), &failure));
    if (!handle || !rsvg_handle_set_stylesheet(handle.get(), Bytes(styleSheet), styleSheet.size(), &failure) ||
        !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &failure)) {
        // Takes over the error of whichever step failed first, as later steps are not run. It may
        // be null, hence the fallback text.
        const Owned<GError, g_error_free> error(failure);
        throw Error("{}", error ? error->message : "cannot be rendered");
    }
    // Pending drawing must reach the texels before they are read directly.
    cairo_surface_flush(surface.get());
    std::ranges::transform(image.texels, image.texels.begin(), FromCairo);
    return image;
}

}  // namespace crystalhold::bake
