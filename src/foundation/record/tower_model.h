#pragma once

#include <string>

#include "foundation/tables/tower_data.h"
#include "foundation/tables/upgrade_data.h"

namespace crystalhold {

/// An owned tower. All but its three fields comes from the tables; the stats of a tower that they lack are 0.
struct TowerModel {
    /// The `maxCount` of a tower at its top level.
    static constexpr int topLevelCount = 999;

    int towerId = 0;
    int level = 1;
    int cardCount = 0;  ///< Held towards the next level.

    /// Null for a saved tower that the table no longer has.
    const TowerStaticData* data() const;

    int rarity() const;
    /// The cards that the next level takes.
    int maxCount() const;
    std::string name() const;
    std::string desc() const;
    float attack() const;
    float attackSpeed() const;

    /// The first upgrade of this tower that unlocks at exactly that level, or null.
    const UpgradeStaticData* GetUpgradeData(int unlockLevel) const;

    bool operator==(const TowerModel&) const = default;
};

}  // namespace crystalhold
