#pragma once

#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace crystalhold {

/// x points right and y up, on the screen as in the world. Both types start as zero.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

inline float SquaredLength(Vec2 v) {
    return glm::dot(v, v);
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

/// Degrees from the +x axis to `v`, counter-clockwise, in [-180, 180]. 0 for the zero vector.
inline float AngleOf(Vec2 v) {
    return v == Vec2{} ? 0 : std::atan2(v.y, v.x) / radiansPerDegree;
}

inline Vec2 DirectionOf(float degrees) {
    return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
}

}  // namespace crystalhold
