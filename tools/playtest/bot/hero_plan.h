#pragma once

#include "engine/math/vector.h"

namespace crystalhold {

class StageManager;

/// The way to push the stick now, as a unit vector; zero to stand and fight.
///
/// The hero first meets whatever is close to the nexus, then gathers drops, then goes for the foremost monster. When
/// badly hurt he keeps to the nexus until he has recovered.
Vec2 HeroHeading(const StageManager& stage);

}  // namespace crystalhold
