#pragma once

#include "engine/math/vector.h"

namespace crystalhold {

class GameObject;
class MapManager;

/// The layout of the field, in cells.
namespace field {

inline constexpr float cellSize = 0.64f;

inline constexpr int leftWall = -8;
inline constexpr int rightWall = 7;

/// The ground's rows. Towers stand on those of the floor; below it lies the nexus's plaza, and above it the entry.
inline constexpr int bottomRow = -15;
inline constexpr int firstFloorRow = -11;
inline constexpr int lastFloorRow = 9;
inline constexpr int topRow = 11;

inline constexpr Vec2 entry{0, 11.5f};
inline constexpr Vec2 nexus{0, -13};

}  // namespace field

/// Adds the map and the scenery around it, in the current art version.
MapManager& BuildField(GameObject& scene);

}  // namespace crystalhold
