/*
 * Measures the map once from the goal outwards, then answers walks from that table. The
 * constructor floods the free cells side by side and stores how many steps each lies from the
 * goal. `From` follows falling numbers from cell to cell and keeps only the points where the
 * straight line from the last corner breaks.
 */
#include "playtest/bot/routes.h"

#include <algorithm>
#include <array>
#include <queue>

namespace crystalhold {
namespace {

constexpr std::array<Vec2i, 4> sides{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

/// Cells between the points at which a straight line is tested.
constexpr float probeSpacing = 0.25f;

Vec2i CellOf(Vec2 point) {
    return glm::floor(point);
}

}  // namespace

Routes::Routes(const PathMap& map, Vec2 goal) : _map(map), _goal(goal), _steps(map.nodes().size(), -1) {
    // With no node under the goal, every cell keeps -1 and `From` answers with an empty walk.
    if (map.GetNode(CellOf(goal)) == nullptr) return;
    _steps[map.IndexOf(CellOf(goal))] = 0;
    for (std::queue<Vec2i> open({CellOf(goal)}); !open.empty(); open.pop()) {
        for (const Vec2i& side : sides) {
            const Vec2i next = open.front() + side;
            if (map.IsCollision(next) || _steps[map.IndexOf(next)] >= 0) continue;
            _steps[map.IndexOf(next)] = _steps[map.IndexOf(open.front())] + 1;
            open.push(next);
        }
    }
}

int Routes::StepsFrom(Vec2 point) const {
    return _map.GetNode(CellOf(point)) != nullptr ? _steps[_map.IndexOf(CellOf(point))] : -1;
}

std::vector<Vec2> Routes::From(Vec2 start) const {
    if (StepsFrom(start) < 0) return {};

    std::vector<Vec2> corners;
    Vec2 corner = start;
    Vec2 point = Vec2(CellOf(start)) + 0.5f;
    for (bool seesGoal = IsClear(corner, _goal); !seesGoal && StepsFrom(point) > 0;) {
        const auto leadsOn = [&](Vec2i side) { return StepsFrom(point + Vec2(side)) == StepsFrom(point) - 1; };
        // A cell at n > 0 was reached from one at n - 1, so a side is always found. Cells without
        // a way hold -1 and cannot match, since the loop stops at 0.
        const Vec2 next = point + Vec2(*std::ranges::find_if(sides, leadsOn));
        if (!IsClear(corner, next)) {
            corner = corners.emplace_back(point);
            seesGoal = IsClear(corner, _goal);
        }
        point = next;
    }
    corners.push_back(_goal);
    return corners;
}

bool Routes::IsClear(Vec2 from, Vec2 to) const {
    // Rounding down and adding one keeps the probes closer than the spacing: a distance of 1 gives
    // 5 probes, 0.2 apart.
    const int probes = static_cast<int>(glm::distance(from, to) / probeSpacing) + 1;
    Vec2i last = CellOf(from);
    for (int i = 1; i <= probes; ++i) {
        const Vec2i cell = CellOf(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(probes)));
        if (cell == last) continue;

        // The two cells beside a diagonal step count too: nobody squeezes between two corners.
        if (_map.IsCollision(cell) || _map.IsCollision({cell.x, last.y}) || _map.IsCollision({last.x, cell.y})) {
            return false;
        }
        last = cell;
    }
    return true;
}

}  // namespace crystalhold
