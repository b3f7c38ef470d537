#pragma once

#include "engine/math/vector.h"

namespace crystalhold {

/// An axis-aligned rectangle. It holds its `min` edges and not its `max` edges.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point at `fraction` of the way from `min` to `max`.
    Vec2 At(Vec2 fraction) const { return min + size() * fraction; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).isEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }

    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }

    bool operator==(const Insets&) const = default;
};

}  // namespace crystalhold
