#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace crystalhold {

class MonsterUnit;
class StageManager;
class Tower;

/// Range queries. Positions are the world's and ranges the tables'. The answers may be walked while dealing damage.
class Utils {
public:
    /// World units in one unit of the tables, which is one cell of the map.
    static constexpr float distancePerUnit = 0.64f;

    /// The towers whose centre is in range, in the order of placing.
    static std::vector<Tower*> GetTowerListInRange(const StageManager& stageMgr, Vec2 pos, float range);

    /// The living monsters whose body reaches into the range, the oldest first.
    static std::vector<MonsterUnit*> GetMonsterListInRange(Vec2 pos, float range);

    /// The same for a radius in world units.
    static std::vector<MonsterUnit*> GetMonsterListInCircle(Vec2 pos, float radius);
};

}  // namespace crystalhold
