#pragma once

#include <optional>
#include <vector>

#include "battle/map/path_map.h"

namespace crystalhold {

struct PathResult {
    /// From the start to the end, both included; empty when they are the same cell.
    std::vector<Vec2i> path;
};

/// Finds a shortest route of side steps, breadth first. A diagonal gap is therefore no way through.
class Astar {
public:
    /// Nothing when there is no route. The start itself may be blocked; the end may not.
    static std::optional<PathResult> SearchPath(const PathMap& map, Vec2i startCell, Vec2i endCell);

    /// The map must last until the search.
    void Init(const PathMap& map, Vec2i startCell, Vec2i endCell);
    std::optional<PathResult> Search() const;

private:
    PathResult Retrace(const std::vector<Vec2i>& prevNodeTable) const;

    const PathMap* _pathMap = nullptr;
    Vec2i _startCell;
    Vec2i _endCell;
};

}  // namespace crystalhold
