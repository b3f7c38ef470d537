#pragma once

#include "engine/math/vector.h"

namespace crystalhold {

/// A collider's outline in the world: a turned box grown by a radius. A circle is one whose box is a point.
struct Shape {
    Vec2 center;
    /// The unit vector along the box's width.
    Vec2 axis{1, 0};
    Vec2 halfSize;
    float radius = 0;

    /// Half the size of the upright rectangle around it.
    Vec2 reach() const { return glm::abs(axis) * halfSize.x + glm::abs(Vec2{axis.y, axis.x}) * halfSize.y + radius; }

    /// Shapes that only touch overlap too.
    bool Overlaps(const Shape& other) const;
};

}  // namespace crystalhold
