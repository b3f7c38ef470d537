#pragma once

namespace crystalhold {

/// The sorting orders of the battle's world, from back to front. Within one, what stands lower draws in front.
namespace orders {

inline constexpr int scenery = -20;
inline constexpr int ground = -10;

/// What lies flat and is walked over: traps, clouds, shadows.
inline constexpr int floor = -3;
inline constexpr int cloud = -2;
inline constexpr int shadow = -1;

/// Whatever stands: units, towers, drops. One that is made of several sprites is a SortingGroup.
inline constexpr int standing = 0;
inline constexpr int flying = 1;
inline constexpr int preview = 2;
inline constexpr int projectile = 3;
inline constexpr int effect = 4;
inline constexpr int bar = 10;

/// Monsters step out from under it, bars and all.
inline constexpr int gate = 11;

/// The first of the thousand that damage numbers take.
inline constexpr int number = 20;

/// What the player must find in any crowd: the hero, then his gauges and the nexus's.
inline constexpr int hero = number + 1000;
inline constexpr int gauge = hero + 1;

}  // namespace orders

}  // namespace crystalhold
