#pragma once

#include <vector>

#include "battle/map/path_map.h"

namespace crystalhold {

/// The shortest walks over a map to one goal. Points are in cells, so a cell's middle ends in a half.
class Routes {
public:
    /// The map must outlive this.
    Routes(const PathMap& map, Vec2 goal);

    /// The corners of the walk from `start`, pulled taut and ending with the goal. Empty when there is no way.
    std::vector<Vec2> From(Vec2 start) const;

    /// The side steps from that point's cell to the goal's; -1 when there is no way.
    int StepsFrom(Vec2 point) const;

private:
    bool IsClear(Vec2 from, Vec2 to) const;

    const PathMap& _map;
    Vec2 _goal;
    std::vector<int> _steps;
};

}  // namespace crystalhold
