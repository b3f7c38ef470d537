#pragma once

#include <optional>
#include <vector>

#include "battle/model/battle_upgrade.h"

namespace crystalhold {

class BattlePlayer;

/// Draws what a level-up offers, from the rows that the player may still take.
class UpgradeSelector {
public:
    /// Up to three upgrades: no two for one kind of tower, and at most one each for the hero and the nexus. Until the
    /// player has taken one, all are for towers.
    static std::vector<BattleUpgrade> GetRandomUpgrade(const BattlePlayer& player);

    /// One more tower of the deck, whatever its level.
    static std::optional<BattleUpgrade> GetRandomTowerUpgrade(const BattlePlayer& player);
    static bool CanAddRandomTower(const BattlePlayer& player);
};

}  // namespace crystalhold
