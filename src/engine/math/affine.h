#pragma once

#include "engine/math/rect.h"

namespace crystalhold {

/// A map of the plane, given by where it sends the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const Vec2 x = DirectionOf(degrees);
        return {x * scale.x, Vec2{-x.y, x.x} * scale.y, position};
    }

    Vec2 MapVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 MapPoint(Vec2 p) const { return origin + MapVector(p); }

    /// The smallest axis-aligned rectangle that holds the image of `rect`.
    Rect MapBounds(const Rect& rect) const {
        return Rect::Around(MapPoint(rect.center()), glm::abs(xAxis * rect.width()) + glm::abs(yAxis * rect.height()));
    }

    /// A map that has flattened the plane has no inverse; the result then sends everything to zero.
    Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.MapVector(origin);
        return inverse;
    }

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {MapVector(inner.xAxis), MapVector(inner.yAxis), MapPoint(inner.origin)};
    }
};

}  // namespace crystalhold
