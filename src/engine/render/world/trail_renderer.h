#pragma once

#include <deque>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/render/world/renderer.h"

namespace crystalhold {

struct TrailDef {
    float seconds = 0.2f;  ///< How long, in game time, a point of the way stays.
    float width = 0.1f;    ///< In world units, at the head.
    Color color;

    /// The ribbon takes its cross-section from the middle column of this sprite, and so shares its atlas page and its
    /// draw call. Without one it is plain.
    const Sprite* sprite = nullptr;
};

/// A ribbon along the way that its object has come, which narrows and fades towards its tail.
class TrailRenderer : public Renderer {
public:
    explicit TrailRenderer(const TrailDef& def = {}) : _def(def) {}

    void Clear() { _points.clear(); }

private:
    struct Point {
        Vec2 position;
        double time;
    };

    void FixedUpdate() override;
    void Draw(DrawList& list, const Affine& toScreen) const override;

    TrailDef _def;
    std::deque<Point> _points;  ///< The newest first.
};

}  // namespace crystalhold
