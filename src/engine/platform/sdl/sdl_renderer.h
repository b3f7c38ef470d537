#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"
#include "engine/render/render_device.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace crystalhold {

class Texture;

/// Draws into a window, with one call of SDL for each batch. Every Texture that it drew must be gone before it is.
class SdlRenderer : public RenderDevice {
public:
    /// Throws std::runtime_error when the window cannot be drawn into.
    explicit SdlRenderer(SDL_Window& window);

    /// Draws into a picture in memory with SDL's software renderer, as a window without a graphics driver is drawn.
    /// Throws std::runtime_error when there is no memory for it.
    explicit SdlRenderer(Vec2i size);

    ~SdlRenderer() override;

    /// In pixels, and at least one each way.
    Vec2 outputSize() const;

    void Present(const DrawList& frame) override;

    /// What the last frame drew, read back from the renderer.
    Bitmap picture() const;

private:
    struct Release {
        void operator()(SDL_Surface* surface) const;
        void operator()(SDL_Renderer* renderer) const;
    };
    using Corners = std::array<SDL_Vertex, 4>;

    /// Throws std::runtime_error with `failure` when there is no renderer.
    void Check(const char* failure);

    SDL_Texture* Upload(const Texture& texture);

    /// Adds the quad to the batch, on SDL's software renderer in parts that it can draw; see the definition.
    void AddQuad(const Corners& quad, Vec2 texels, const SDL_Rect& clip, int splits = 16);

    std::unique_ptr<SDL_Surface, Release> _target;
    std::unique_ptr<SDL_Renderer, Release> _renderer;
    bool _rasterisesInIntegers = false;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;  ///< Two triangles for each quad of the longest batch so far.
};

}  // namespace crystalhold
