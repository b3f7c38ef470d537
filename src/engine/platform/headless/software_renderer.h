#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/render_device.h"

namespace crystalhold {

/// Rasterises on the processor, with the filtering of a graphics card, so that a screenshot needs no display and
/// still shows what a player sees.
class SoftwareRenderer : public RenderDevice {
public:
    void Present(const DrawList& frame) override;

    /// The frame presented last.
    const Bitmap& picture() const { return _picture; }

private:
    Bitmap _picture;
};

}  // namespace crystalhold
