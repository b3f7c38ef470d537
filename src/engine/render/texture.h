#pragma once

#include <functional>
#include <memory>

#include "engine/render/bitmap.h"

namespace crystalhold {

/// A picture that can be drawn. Its pixels are fetched when it is first rasterised, so it costs nothing until then.
class Texture {
public:
    /// What a render device keeps of a texture.
    struct DeviceCopy {
        virtual ~DeviceCopy() = default;
    };

    /// `source` may be asked again at any time. It may answer a picture of another resolution than `size`.
    Texture(Vec2i size, std::function<Bitmap()> source) : _size(size), _source(std::move(source)) {}

    /// One white texel, for plain shapes.
    static const Texture& white();

    Vec2i size() const { return _size; }
    Bitmap Fetch() const { return _source(); }

    /// Frees the device's copy: because the source has changed, or because it will not be drawn for a while.
    void Unload();

    /// The same picture with every colour turned white.
    const Texture& silhouette() const;

    std::unique_ptr<DeviceCopy>& deviceCopy() const { return _deviceCopy; }

private:
    Vec2i _size;
    std::function<Bitmap()> _source;
    mutable std::unique_ptr<DeviceCopy> _deviceCopy;
    mutable std::unique_ptr<Texture> _silhouette;
};

}  // namespace crystalhold
