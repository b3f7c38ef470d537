/*
 * Records the object's position in each fixed step and draws the points as a chain of quads from
 * the object back to the oldest. Width and alpha both shrink with a point's remaining life.
 */
#include "engine/render/world/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/draw_list.h"

namespace crystalhold {

// Points are pushed in time order, so the expired ones all sit at the back.
void TrailRenderer::FixedUpdate() {
    while (!_points.empty() && Time::time() - _points.back().time > _def.seconds) _points.pop_back();
    _points.push_front({transform().position(), Time::time()});
}

void TrailRenderer::Draw(DrawList& list, const Affine& toScreen) const {
    const Texture& texture = _def.sprite != nullptr ? *_def.sprite->texture : Texture::white();
    const Rect uv = _def.sprite != nullptr ? _def.sprite->uv : Rect{{}, {1, 1}};
    const auto vertex = [&](Vec2 position, Vec2 across, float side, float life) {
        return DrawList::Vertex{toScreen.MapPoint(position + across * (side * _def.width * life)),
                                _def.color.WithAlpha(_def.color.a * life).ToBytes(), uv.At({0.5f, 0.5f + side})};
    };

    Vec2 from = transform().position();
    Vec2 fromAcross;
    float fromLife = 1;
    // The newest point is skipped: a smoothed object is drawn a little behind it.
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const Vec2 to = _points[i].position;
        const Vec2 along = Normalized(to - from);
        // An object at rest records the same place repeatedly; such points have no direction and
        // are passed over.
        if (along == Vec2{}) continue;
        const Vec2 across{-along.y, along.x};
        // The first quad has no earlier edge to join, so it starts with its own.
        if (fromAcross == Vec2{}) fromAcross = across;
        // With 0.2 seconds of life, a point 0.05 seconds old has 0.75 left.
        const float life = Clamp01(1 - static_cast<float>(Time::time() - _points[i].time) / _def.seconds);

        list.AddQuad(texture, {vertex(from, fromAcross, -0.5f, fromLife), vertex(from, fromAcross, 0.5f, fromLife),
                               vertex(to, across, 0.5f, life), vertex(to, across, -0.5f, life)});
        // The next quad starts on this one's end edge, so the ribbon has no gaps at bends.
        from = to;
        fromAcross = across;
        fromLife = life;
    }
}

}  // namespace crystalhold
