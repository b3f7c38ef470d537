#pragma once

#include "engine/core/game_object.h"
#include "engine/core/live.h"
#include "engine/render/world/tilemap.h"

namespace crystalhold {

/// Makes the Grid on its own object reachable from anywhere.
class TileGrid final : public Component {
public:
    static TileGrid* instance() { return Live<TileGrid>::Get(); }

    /// The cell's lower left corner.
    Vec2 GridToWorldPosition(Vec2i cell) const { return _grid->CellToWorld(cell); }

private:
    void Awake() override {
        Live<TileGrid>::Set(*this);
        _grid = object().Get<Grid>();
    }

    const Grid* _grid = nullptr;
};

}  // namespace crystalhold
