#include "engine/navigation/nav_mesh_builder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace crystalhold {
namespace {

constexpr int voxelsPerCell = 4;
/// Recast refuses less headroom than this many voxels; nothing is overhead on a flat map.
constexpr int headroom = 3;
/// In voxels: small enough to keep every corner of the outline.
constexpr float outlineError = 0.1f;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be built");
}

/// The grid as voxels. One is open when it and all eight around it lie in passable cells: Recast's own erosion rounds
/// the corners, which triples the polygons.
class Voxels {
public:
    Voxels(const NavGrid& grid, std::vector<bool> passable)
        : _columns(grid.size.x), _size(grid.size * voxelsPerCell), _passable(std::move(passable)) {}

    Vec2i size() const { return _size; }
    bool empty() const { return std::ranges::count(_passable, true) == 0; }

    bool IsOpen(int x, int y) const {
        return IsPassable(x - 1, y - 1) && IsPassable(x + 1, y - 1) && IsPassable(x - 1, y + 1) &&
               IsPassable(x + 1, y + 1);
    }

private:
    bool IsPassable(int x, int y) const {
        const bool inside = x >= 0 && y >= 0 && x < _size.x && y < _size.y;
        return inside && _passable[y / voxelsPerCell * _columns + x / voxelsPerCell];
    }

    int _columns;
    Vec2i _size;
    std::vector<bool> _passable;
};

void BuildPolygons(const NavGrid& grid, const Voxels& voxels, rcPolyMesh& polygons) {
    const float voxelSize = grid.cellSize / voxelsPerCell;
    const Vec2 corner = grid.origin + Vec2(grid.firstCell) * grid.cellSize;
    DetourPoint low = ToDetour(corner);
    const DetourPoint high = ToDetour(corner + Vec2(grid.size) * grid.cellSize);
    low[1] = -voxelSize;  // The floor is one voxel thick and its top lies at height 0.

    rcContext context(false);
    rcHeightfield field;
    const Vec2i size = voxels.size();
    Require(rcCreateHeightfield(&context, field, size.x, size.y, low.data(), high.data(), voxelSize, voxelSize));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (voxels.IsOpen(x, y)) Require(rcAddSpan(&context, field, x, y, 0, 1, RC_WALKABLE_AREA, 1));
        }
    }

    rcCompactHeightfield compact;
    rcContourSet contours;
    Require(rcBuildCompactHeightfield(&context, headroom, 1, field, compact));
    Require(rcBuildRegionsMonotone(&context, compact, 0, 0, 0));
    Require(rcBuildContours(&context, compact, outlineError, 0, contours));
    Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
    // Detour's default filter passes over polygons without any flag.
    std::fill_n(polygons.flags, polygons.npolys, 1);
}

/// Row by row.
std::vector<bool> PassableCells(const NavGrid& grid, NavAgentType type) {
    std::vector<bool> passable;
    for (int y = 0; y < grid.size.y; ++y) {
        for (int x = 0; x < grid.size.x; ++x) passable.push_back(grid.isPassable(type, grid.firstCell + Vec2i(x, y)));
    }
    return passable;
}

/// Detour's serialised mesh, empty when no cell is passable.
std::vector<unsigned char> BuildMeshData(const NavGrid& grid, std::vector<bool> passable) {
    const Voxels voxels(grid, std::move(passable));
    if (voxels.empty()) return {};

    rcPolyMesh polygons;
    BuildPolygons(grid, voxels, polygons);

    dtNavMeshCreateParams params{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .cs = polygons.cs,
        .ch = polygons.ch,
        .buildBvTree = true,
    };
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int dataSize = 0;
    Require(dtCreateNavMeshData(&params, &data, &dataSize));
    std::vector<unsigned char> copy(data, data + dataSize);
    dtFree(data);
    return copy;
}

DetourMesh LoadMesh(const std::vector<unsigned char>& data) {
    if (data.empty()) return nullptr;
    // The mesh takes the copy over and frees it with itself.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
    Require(copy != nullptr);
    std::ranges::copy(data, copy);
    DetourMesh mesh(dtAllocNavMesh());
    Require(dtStatusSucceed(mesh->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA)));
    return mesh;
}

}  // namespace

DetourMesh BuildDetourMesh(const NavGrid& grid, NavAgentType type) {
    return LoadMesh(BuildMeshData(grid, PassableCells(grid, type)));
}

DetourMesh DetourMeshCache::Build(const NavGrid& grid, NavAgentType type) {
    std::optional<Entry>& entry = _entries.at(static_cast<std::size_t>(type));
    std::vector<bool> passable = PassableCells(grid, type);
    if (!entry || entry->origin != grid.origin || entry->cellSize != grid.cellSize ||
        entry->firstCell != grid.firstCell || entry->size != grid.size || entry->passable != passable) {
        entry = Entry{.origin = grid.origin,
                      .cellSize = grid.cellSize,
                      .firstCell = grid.firstCell,
                      .size = grid.size,
                      .passable = passable,
                      .data = BuildMeshData(grid, passable)};
    }
    return LoadMesh(entry->data);
}

}  // namespace crystalhold
