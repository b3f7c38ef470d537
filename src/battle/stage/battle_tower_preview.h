#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/math/vector.h"
#include "foundation/record/tower_model.h"

namespace crystalhold {

class Tower;

/// The tower that the player is placing.
struct BattleTowerPreview {
    bool previewOn = false;
    Handle<Tower> targetTower;  ///< The placed tower that is being moved; empty for one from the inventory.
    std::shared_ptr<const TowerModel> towerModel;
    Vec2i previewPos;  ///< The lower left cell of the footprint shown.

    /// Null without a preview, and for a tower that the tables lack.
    const TowerStaticData* data() const { return towerModel != nullptr ? towerModel->data() : nullptr; }
};

}  // namespace crystalhold
