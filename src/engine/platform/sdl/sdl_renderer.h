#pragma once

#include <memory>
#include <vector>

#include <SDL_render.h>

#include "engine/math/vector.h"
#include "engine/render/render_device.h"

namespace crystalhold {

class Texture;

/// Draws into a window, with one call of SDL for each batch. Every Texture that it drew must be gone before it is.
class SdlRenderer : public RenderDevice {
public:
    /// Throws std::runtime_error when the window cannot be drawn into.
    explicit SdlRenderer(SDL_Window& window);

    /// In pixels, and at least one each way.
    Vec2 outputSize() const;

    void Present(const DrawList& frame) override;

private:
    SDL_Texture* Upload(const Texture& texture);

    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> _renderer;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;  ///< Two triangles for each quad of the longest batch so far.
};

}  // namespace crystalhold
