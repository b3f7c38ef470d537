#pragma once

#include <optional>

#include "battle/map/path_map.h"
#include "foundation/record/tower_model.h"

namespace crystalhold {

class StageManager;

/// The ground as it can be walked now.
PathMap WalkableGround(const StageManager& stage);

/// The lower left cell at which one more such tower makes the whole defence strongest; nothing when it fits nowhere.
///
/// A layout is worth the harm that its towers can do along the routes that the monsters would then take. So traps
/// go where the monsters walk, and buildings where they send them past the others again. A building also gains by
/// extending the next wall of a winding maze.
std::optional<Vec2i> BestSpot(const StageManager& stage, const TowerModel& tower);

}  // namespace crystalhold
