/*
 * Finds nearest points and routes on a Detour mesh that lies in one tile. The constructor lists
 * the polygons and groups them into islands joined by links. NearestReachable searches only the
 * island of its start, which yields a target that Route can reach.
 */
#include "engine/navigation/nav_mesh.h"

#include <cmath>
#include <limits>
#include <utility>

namespace crystalhold {
namespace {

/// World units. A point this close to a polygon counts as on it, which spares the search through all of them.
constexpr float onMeshTolerance = 0.001f;

}  // namespace

NavMesh::NavMesh(DetourMesh mesh, float cellSize)
    : _mesh(std::move(mesh)), _query(dtAllocNavMeshQuery()), _cellSize(cellSize) {
    // Detour's non-const getTile is private, hence the const view.
    const dtMeshTile* tile = std::as_const(*_mesh).getTile(0);
    for (int i = 0; i < tile->header->polyCount; ++i) _polygons.push_back(_mesh->getPolyRefBase(tile) | i);

    constexpr int fewestNodes = 64;
    // A search that runs out of nodes ends with a partial route, so the pool grows with the mesh:
    // 100 polygons give 164 nodes.
    _query->init(_mesh.get(), fewestNodes + tile->header->polyCount);
    FindIslands();
}

void NavMesh::FindIslands() {
    for (const dtPolyRef seed : _polygons) {
        const std::size_t island = _islands.size();
        // The emplace both tests and marks: it fails for a polygon that an earlier seed has
        // reached.
        if (!_islandOf.emplace(seed, island).second) continue;

        std::vector<dtPolyRef> found{seed};
        // By index, because the loop appends to the vector it walks.
        for (std::size_t next = 0; next < found.size(); ++next) {
            const dtMeshTile* tile = nullptr;
            const dtPoly* polygon = nullptr;
            _mesh->getTileAndPolyByRefUnsafe(found[next], &tile, &polygon);
            for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                const dtPolyRef neighbour = tile->links[link].ref;
                if (_islandOf.emplace(neighbour, island).second) found.push_back(neighbour);
            }
        }
        _islands.push_back({.polygons = std::move(found)});
    }
}

NavPoint NavMesh::Nearest(Vec2 position) const {
    constexpr DetourPoint reach{onMeshTolerance, 1, onMeshTolerance};
    dtPolyRef polygon = 0;
    DetourPoint point{};
    _query->findNearestPoly(ToDetour(position).data(), reach.data(), &_filter, &polygon, point.data());
    // The box query goes by a square reach, so the distance has the last word; polygon 0 means
    // that nothing was found.
    if (polygon != 0 && glm::distance(FromDetour(point.data()), position) <= onMeshTolerance) {
        return {polygon, FromDetour(point.data())};
    }
    return NearestAmong(_polygons, position);
}

NavPoint NavMesh::NearestReachable(Vec2 position, dtPolyRef from) {
    Island& island = _islands[_islandOf.at(from)];
    // One answer is kept per island, so agents sent to the same point share it, while alternating
    // destinations search each time.
    if (!island.lastAnswer || island.lastAsked != position) {
        island.lastAsked = position;
        island.lastAnswer = NearestAmong(island.polygons, position);
    }
    return *island.lastAnswer;
}

NavPoint NavMesh::NearestAmong(std::span<const dtPolyRef> polygons, Vec2 position) const {
    NavPoint nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const dtPolyRef polygon : polygons) {
        DetourPoint point{};
        _query->closestPointOnPolyBoundary(polygon, ToDetour(position).data(), point.data());
        const float distance = glm::distance(FromDetour(point.data()), position);
        // The first polygon is taken at any distance, so a non-empty list always yields a valid
        // polygon.
        if (nearest.polygon == 0 || distance < nearestDistance) {
            nearest = {polygon, FromDetour(point.data())};
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::span<const dtPolyRef> NavMesh::Route(NavPoint from, NavPoint to) {
    // Floor keeps cells apart around zero: with a cell size of 1, -0.5 falls in cell -1 and 0.5 in
    // cell 0.
    const Vec2i cell(glm::floor(from.position / _cellSize));
    std::vector<dtPolyRef>& route = _routes[{from.polygon, cell.x, cell.y, to.polygon}];
    if (route.empty()) {
        std::vector<dtPolyRef> found(_polygons.size());
        int length = 0;
        _query->findPath(from.polygon, to.polygon, ToDetour(from.position).data(), ToDetour(to.position).data(),
                         &_filter, found.data(), &length, static_cast<int>(found.size()));
        route.assign(found.begin(), found.begin() + length);
    }
    // The span stays valid as routes are added, since a map never moves its entries and a filled
    // route is not changed.
    return route;
}

}  // namespace crystalhold
