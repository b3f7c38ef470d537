/*
 * Searches the grid in rings around the start, using a queue. Each cell reached notes the cell it
 * was reached from, and once the end is taken from the queue, `Retrace` follows these notes back
 * and reverses them.
 */
#include "battle/map/astar.h"

#include <algorithm>
#include <array>
#include <queue>

namespace crystalhold {
namespace {

constexpr std::array<Vec2i, 4> directions{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

}  // namespace

std::optional<PathResult> Astar::SearchPath(const PathMap& map, Vec2i startCell, Vec2i endCell) {
    Astar astar;
    astar.Init(map, startCell, endCell);
    return astar.Search();
}

void Astar::Init(const PathMap& map, Vec2i startCell, Vec2i endCell) {
    _pathMap = &map;
    _startCell = startCell;
    _endCell = endCell;
}

std::optional<PathResult> Astar::Search() const {
    if (_pathMap == nullptr || _pathMap->GetNode(_startCell) == nullptr) return std::nullopt;

    std::vector<bool> closedSet(_pathMap->nodes().size());
    std::vector<Vec2i> prevNodeTable(closedSet.size());
    std::queue<Vec2i> openSet;
    for (openSet.push(_startCell); !openSet.empty(); openSet.pop()) {
        const Vec2i cell = openSet.front();
        // A cell can be queued by several neighbours before its turn comes; only its first turn
        // counts.
        if (closedSet[_pathMap->IndexOf(cell)]) continue;
        closedSet[_pathMap->IndexOf(cell)] = true;
        if (cell == _endCell) return Retrace(prevNodeTable);

        for (const Vec2i& direction : directions) {
            const Vec2i next = cell + direction;
            if (_pathMap->IsCollision(next) || closedSet[_pathMap->IndexOf(next)]) continue;
            // A later neighbour may overwrite this while the cell is still queued. The route stays
            // shortest, since side neighbours never lie equally far from the start, so both
            // candidates are one step nearer. From (0, 0) on open ground, (1, 1) is first noted
            // from (1, 0), then from (0, 1).
            prevNodeTable[_pathMap->IndexOf(next)] = cell;
            openSet.push(next);
        }
    }
    return std::nullopt;
}

PathResult Astar::Retrace(const std::vector<Vec2i>& prevNodeTable) const {
    if (_startCell == _endCell) return {};
    // The start is closed first and never gets a note, so the walk back must stop there.
    std::vector<Vec2i> path{_endCell};
    while (path.back() != _startCell) path.push_back(prevNodeTable[_pathMap->IndexOf(path.back())]);
    std::ranges::reverse(path);
    return {std::move(path)};
}

}  // namespace crystalhold
