#pragma once

#include <vector>

#include "progression/pipeline/controller_base.h"

namespace crystalhold {

/// The requests that summon and level towers. A success raises the tower and the property event.
class TowerController : public ControllerBase {
public:
    /// Answers what the draws gave, in order; nothing when the summon failed.
    static Task<std::vector<Reward>> GachaTower(int num);

    static Task<> LevelUpTower(int towerId);
    static Task<> LevelUpMaxTower(int towerId);

    // Debug grants, which raise no event: 100 cards of every tower, and level 9 for every one owned.
    static void GainAllTower();
    static void UpgradeAllTower();
};

}  // namespace crystalhold
