#pragma once

#include <array>
#include <optional>
#include <vector>

#include <DetourNavMesh.h>

#include "engine/navigation/detour_types.h"
#include "engine/navigation/nav_grid.h"

namespace crystalhold {

using DetourMesh = DetourPtr<dtNavMesh, dtFreeNavMesh>;

/// The polygons on which the centres of agents of one type may be: the passable cells, less a quarter of a cell along
/// every obstacle. That leaves a gap of one cell open and closes a diagonal one. Empty when no cell is passable.
DetourMesh BuildDetourMesh(const NavGrid& grid, NavAgentType type);

/// Builds meshes as `BuildDetourMesh` does, but keeps the last one of each type and only loads it afresh while the
/// grid and that type's passable cells stay the same. A tower changes where walkers may go and not where fliers may.
class DetourMeshCache {
public:
    DetourMesh Build(const NavGrid& grid, NavAgentType type);

private:
    struct Entry {
        Vec2 origin;
        float cellSize = 0;
        Vec2i firstCell;
        Vec2i size;
        std::vector<bool> passable;
        /// Detour's serialised mesh; empty when nothing is passable.
        std::vector<unsigned char> data;
    };

    std::array<std::optional<Entry>, 2> _entries;
};

}  // namespace crystalhold
