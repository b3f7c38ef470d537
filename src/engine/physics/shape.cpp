#include "engine/physics/shape.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

namespace crystalhold {
namespace {

b2PolygonShape OutlineOf(const Shape& shape) {
    b2PolygonShape box;
    box.SetAsBox(shape.halfSize.x, shape.halfSize.y);
    box.m_radius = shape.radius;
    return box;
}

b2Transform PlacementOf(const Shape& shape) {
    b2Transform placement;
    placement.p.Set(shape.center.x, shape.center.y);
    placement.q.c = shape.axis.x;
    placement.q.s = shape.axis.y;
    return placement;
}

}  // namespace

bool Shape::Overlaps(const Shape& other) const {
    // Nearly every pair in a battle is two circles.
    if (halfSize == Vec2{} && other.halfSize == Vec2{}) {
        const float touching = radius + other.radius;
        return SquaredLength(center - other.center) <= touching * touching;
    }
    const b2PolygonShape a = OutlineOf(*this);
    const b2PolygonShape b = OutlineOf(other);
    return b2TestOverlap(&a, 0, &b, 0, PlacementOf(*this), PlacementOf(other));
}

}  // namespace crystalhold
