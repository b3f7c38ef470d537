#pragma once

#include <DetourNavMesh.h>

#include "engine/navigation/detour_types.h"
#include "engine/navigation/nav_grid.h"

namespace crystalhold {

using DetourMesh = DetourPtr<dtNavMesh, dtFreeNavMesh>;

/// The polygons on which the centres of agents of one type may be: the passable cells, less a quarter of a cell along
/// every obstacle. That leaves a gap of one cell open and closes a diagonal one. Empty when no cell is passable.
DetourMesh BuildDetourMesh(const NavGrid& grid, NavAgentType type);

}  // namespace crystalhold
