#include "playtest/bot/placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "battle/map/map_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/tower_manager.h"
#include "battle/towers/tower.h"
#include "playtest/bot/routes.h"
#include "playtest/bot/tower_role.h"

namespace crystalhold {
namespace {

/// Cells between the points of a route that are looked at.
constexpr float sampleSpacing = 0.75f;

/// The share of the monsters that fly straight to the nexus.
constexpr float flyingShare = 0.15f;

/// Cells of route after which half of the monsters are taken to be left. A trap at the very end sees few of them.
constexpr float halfLife = 30;

/// What one more cell of route is worth by itself, as time for the hero, in the units of a tower's worth.
constexpr float detourWorth = 4;

/// The cells of route through its area at which a tower is worth its power.
constexpr float typicalExposure = 4;

/// The walls of a winding maze, in the order of building. Each leaves a gap at one side, and a corridor two rows high.
const std::array<CellBounds, 4> barriers{
    {{{-7, -3}, {5, -1}}, {{-5, 1}, {7, 3}}, {{-5, -7}, {7, -5}}, {{-7, 5}, {5, 7}}}};

/// What a tower gains, in multiples of its power, by standing wholly in the barrier that is being built.
constexpr float barrierWorth = 3;

/// A piece of a route, and the cells that the average monster walks on it.
struct Traffic {
    Vec2 point;
    float cells;
    float survivors;  ///< The share of the monsters that get so far.
};

struct Emplacement {
    const TowerStaticData* data;
    TowerRole role;
    float power;
    Vec2 center;
};

Emplacement Emplace(const TowerModel& tower, Vec2i pos) {
    const TowerStaticData* data = tower.data();
    return {data, TowerRole::Of(*data), PowerOf(tower), Vec2(pos) + Vec2(data->size()) * 0.5f};
}

void AddTraffic(std::vector<Traffic>& traffic, Vec2 from, std::span<const Vec2> corners, float share) {
    float walked = 0;
    for (const Vec2& to : corners) {
        const float length = glm::distance(from, to);
        const int count = static_cast<int>(length / sampleSpacing) + 1;
        for (int i = 0; i < count; ++i) {
            const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            const float survivors = halfLife / (halfLife + walked + along * length);
            traffic.push_back({glm::mix(from, to, along), share * length / static_cast<float>(count), survivors});
        }
        walked += length;
        from = to;
    }
}

std::vector<Traffic> TrafficOver(const PathMap& ground, Vec2 nexus) {
    const CellBounds& bounds = ground.cellBounds();
    const Routes routes(ground, nexus);
    const float share = 1 / static_cast<float>(bounds.size().x);

    std::vector<Traffic> traffic;
    for (int column = bounds.min.x; column < bounds.max.x; ++column) {
        const Vec2 entry = Vec2(column, bounds.max.y - 1) + 0.5f;
        AddTraffic(traffic, entry, std::array{nexus}, share * flyingShare);
        AddTraffic(traffic, entry, routes.From(entry), share * (1 - flyingShare));
    }
    return traffic;
}

/// The first row above the tower in which something solid stops a log. A tower of no width still has its lane.
float EndOfLane(const Emplacement& tower, const PathMap& maze) {
    const Vec2i size = tower.data->size();
    const Vec2i pos = glm::round(tower.center - Vec2(size) * 0.5f);
    for (int y = pos.y + size.y;; ++y) {
        for (int x = pos.x; x < pos.x + std::max(size.x, 1); ++x) {
            if (maze.IsCollision({x, y})) return static_cast<float>(y);
        }
    }
}

float WorthOf(const Emplacement& tower, const std::vector<Emplacement>& layout, const PathMap& maze,
              const std::vector<Traffic>& traffic) {
    const auto covers = [&tower](Vec2 point) { return tower.role.Covers(*tower.data, point - tower.center); };
    if (tower.role.area == TowerRole::Area::Towers) {
        const auto helped = std::ranges::count_if(layout, covers, &Emplacement::center) - 1;
        return tower.power * static_cast<float>(helped) / tower.role.victims;
    }

    const bool isLane = tower.role.area == TowerRole::Area::Lane;
    const float top = isLane ? EndOfLane(tower, maze) : std::numeric_limits<float>::infinity();
    float exposure = 0;
    for (const Traffic& piece : traffic) {
        if (piece.point.y < top && covers(piece.point)) exposure += piece.cells * piece.survivors / typicalExposure;
    }
    return tower.power * (tower.role.sweeps ? exposure : std::sqrt(exposure));
}

float WorthOf(const std::vector<Emplacement>& layout, const PathMap& maze, Vec2 nexus) {
    const std::vector<Traffic> traffic = TrafficOver(maze, nexus);
    float worth = 0;
    for (const Traffic& piece : traffic) worth += piece.cells * detourWorth;
    for (const Emplacement& tower : layout) worth += WorthOf(tower, layout, maze, traffic);
    return worth;
}

/// The first barrier that still has room for the tower. Half a wall makes no detour yet, so without a plan it would
/// never be begun.
CellBounds BarrierUnderway(const MapManager& map, const TowerStaticData& data) {
    if (data.tileType != TowerTileType::Building) return {};
    for (const CellBounds& barrier : barriers) {
        for (int x = barrier.min.x; x + data.column <= barrier.max.x; ++x) {
            if (map.CanBuild(data.tileType, {x, barrier.min.y}, data.size())) return barrier;
        }
    }
    return {};
}

/// Whether the footprint lies in the barrier and adjoins something solid there, so that it leaves no hole.
bool Extends(const CellBounds& barrier, const CellBounds& footprint, const PathMap& ground) {
    return barrier.Contains(footprint.min) && barrier.Contains(footprint.max - 1) &&
           (ground.IsCollision(footprint.min - Vec2i{1, 0}) || ground.IsCollision({footprint.max.x, footprint.min.y}));
}

}  // namespace

PathMap WalkableGround(const StageManager& stage) {
    const MapManager& map = *stage.mapMgr;
    PathMap ground;
    ground.Initialize(map.groundTilemap->cellBounds());
    ground.SetCollisionAll(
        [&map](Vec2i cell) { return !map.groundTilemap->HasTile(cell) || map.colliderTilemap->HasTile(cell); });
    return ground;
}

std::optional<Vec2i> BestSpot(const StageManager& stage, const TowerModel& tower) {
    const MapManager& map = *stage.mapMgr;
    const TowerStaticData& data = *tower.data();
    const Vec2 nexus = stage.nexusPoint->position() / map.grid->cellSize;
    const PathMap ground = WalkableGround(stage);

    std::vector<Emplacement> layout;
    for (const Tower* placed : stage.towerMgr->towerList()) {
        layout.push_back(Emplace(placed->towerModel(), placed->cellPos()));
    }
    layout.emplace_back();

    const CellBounds barrier = BarrierUnderway(map, data);
    std::optional<Vec2i> best;
    float bestWorth = 0;
    const CellBounds withWalls{ground.cellBounds().min - Vec2i{1, 0}, ground.cellBounds().max + Vec2i{1, 0}};
    for (const Vec2i& pos : withWalls.Cells()) {
        if (!map.CanBuild(data.tileType, pos, data.size())) continue;

        PathMap maze = ground;
        for (const Vec2i& cell : SolidPart(data, pos).Cells()) maze.SetCollision(cell, true);
        layout.back() = Emplace(tower, pos);
        float worth = WorthOf(layout, maze, nexus);
        if (Extends(barrier, Footprint(pos, data.size()), ground)) worth += barrierWorth * PowerOf(tower);
        if (!best || worth > bestWorth) {
            best = pos;
            bestWorth = worth;
        }
    }
    return best;
}

}  // namespace crystalhold
