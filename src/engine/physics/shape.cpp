/*
 * Tests two rounded boxes for overlap. A pair with a circle in it is solved directly, and only two
 * real boxes go to Box2D.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

namespace crystalhold {
namespace {

b2PolygonShape OutlineOf(const Shape& shape) {
    b2PolygonShape box;
    box.SetAsBox(shape.halfSize.x, shape.halfSize.y);
    // Replaces the skin that Box2D gives each polygon, so that its distance test counts the
    // shape's own rounding.
    box.m_radius = shape.radius;
    return box;
}

b2Transform PlacementOf(const Shape& shape) {
    b2Transform placement;
    placement.p.Set(shape.center.x, shape.center.y);
    // A unit vector already holds the cosine and sine of its angle.
    placement.q.c = shape.axis.x;
    placement.q.s = shape.axis.y;
    return placement;
}

bool OverlapsCircle(const Shape& shape, const Shape& circle) {
    const Vec2 offset = circle.center - shape.center;
    // Turns the offset into the box's own frame: with the axis {0, 1}, an offset of {0, 3} becomes
    // {3, 0}.
    const Vec2 inShape{glm::dot(offset, shape.axis), offset.y * shape.axis.x - offset.x * shape.axis.y};
    const Vec2 gap = glm::max(glm::abs(inShape) - shape.halfSize, 0.0f);
    const float touching = shape.radius + circle.radius;
    return SquaredLength(gap) <= touching * touching;
}

}  // namespace

bool Shape::Overlaps(const Shape& other) const {
    // Nearly every pair in a battle has a circle in it, and needs no general test.
    if (other.halfSize == Vec2{}) return OverlapsCircle(*this, other);
    if (halfSize == Vec2{}) return OverlapsCircle(other, *this);
    const b2PolygonShape a = OutlineOf(*this);
    const b2PolygonShape b = OutlineOf(other);
    return b2TestOverlap(&a, 0, &b, 0, PlacementOf(*this), PlacementOf(other));
}

}  // namespace crystalhold
