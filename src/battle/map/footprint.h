#pragma once

#include "engine/render/world/tilemap.h"
#include "foundation/tables/tower_data.h"

namespace crystalhold {

/// The `size` cells from the lower left cell `pos`.
inline CellBounds Footprint(Vec2i pos, Vec2i size) {
    return {pos, pos + size};
}

/// The cells of a tower at `pos` that nobody can walk through.
inline CellBounds SolidPart(const TowerStaticData& data, Vec2i pos) {
    if (data.tileType != TowerTileType::Building && data.tileType != TowerTileType::Mix) return {};
    return Footprint(pos + data.size() / 2 - data.colSize() / 2, glm::max(data.colSize(), 0));
}

}  // namespace crystalhold
