#pragma once

#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include <DetourNavMeshQuery.h>

#include "engine/navigation/nav_mesh_builder.h"

namespace crystalhold {

/// A point on a mesh, with the polygon that holds it.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vec2 position;
};

/// One agent type's mesh and the searches on it. The mesh never changes, so answers are remembered: a thousand agents
/// that head for one point cost one search for each cell they stand in.
class NavMesh {
public:
    NavMesh(DetourMesh mesh, float cellSize);

    int polygonCount() const { return static_cast<int>(_polygons.size()); }
    const dtQueryFilter& filter() const { return _filter; }
    dtNavMeshQuery& query() { return *_query; }

    /// The point of the mesh nearest to `position`, however far away that is.
    NavPoint Nearest(Vec2 position) const;
    /// The point nearest to `position` among those that can be walked to from the polygon `from`.
    NavPoint NearestReachable(Vec2 position, dtPolyRef from);
    /// The polygons to cross, both ends included. `to` must be reachable from `from`.
    std::span<const dtPolyRef> Route(NavPoint from, NavPoint to);

private:
    /// A part of the mesh that is cut off from the rest.
    struct Island {
        std::vector<dtPolyRef> polygons;
        Vec2 lastAsked;
        std::optional<NavPoint> lastAnswer;
    };
    /// The first polygon, the start's column and row, and the last polygon.
    using RouteKey = std::tuple<dtPolyRef, int, int, dtPolyRef>;

    void FindIslands();
    NavPoint NearestAmong(std::span<const dtPolyRef> polygons, Vec2 position) const;

    DetourMesh _mesh;
    DetourPtr<dtNavMeshQuery, dtFreeNavMeshQuery> _query;
    dtQueryFilter _filter;
    float _cellSize;
    std::vector<dtPolyRef> _polygons;
    std::vector<Island> _islands;
    std::map<dtPolyRef, std::size_t> _islandOf;
    std::map<RouteKey, std::vector<dtPolyRef>> _routes;
};

}  // namespace crystalhold
