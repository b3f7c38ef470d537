#pragma once

#include <array>
#include <memory>

#include "engine/math/vector.h"

namespace crystalhold {

/// Detour works in three dimensions with y up: the game's plane is its floor, at height 0.
using DetourPoint = std::array<float, 3>;

inline DetourPoint ToDetour(Vec2 point) {
    return {point.x, 0, point.y};
}

inline Vec2 FromDetour(const float* point) {
    return {point[0], point[2]};
}

template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of Recast or Detour, each of which has a release function of its own.
template <typename T, auto release>
using DetourPtr = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace crystalhold
