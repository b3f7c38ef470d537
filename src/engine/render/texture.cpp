/*
 * Supplies the textures derived on demand: a shared white texel and a white twin, which its
 * texture owns and reads through the same source.
 */
#include "engine/render/texture.h"

#include "engine/core/run_scoped.h"

namespace crystalhold {
namespace {

struct WhiteTexture {
    Texture texture{{1, 1}, [] { return Bitmap({1, 1}, {255, 255, 255, 255}); }};
};

}  // namespace

const Texture& Texture::white() {
    return RunScoped<WhiteTexture>().texture;
}

void Texture::Unload() {
    _deviceCopy.reset();
    // The twin shows the same source, so its device copy goes stale together with this one.
    if (_silhouette) _silhouette->Unload();
}

const Texture& Texture::silhouette() const {
    if (!_silhouette) {
        _silhouette = std::make_unique<Texture>(_size, [source = _source] {
            Bitmap bitmap = source();
            for (Pixel& pixel : bitmap.pixels) pixel = {255, 255, 255, pixel[3]};
            return bitmap;
        });
    }
    return *_silhouette;
}

}  // namespace crystalhold
