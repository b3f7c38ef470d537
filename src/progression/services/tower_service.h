#pragma once

#include <vector>

#include "progression/services/local_service_base.h"

namespace crystalhold {

/// The rules of summoning and levelling towers.
class TowerService : public LocalServiceBase {
public:
    struct GachaResponse : ResponseBase {
        std::vector<Reward> gainedTowers;  ///< In draw order. A draw that finds no tower is paid and gives nothing.
    };

    static GachaResponse GachaTower(UserPlayModel& user, int num);

    /// Shows the player a shortage of gold itself.
    static ResponseBase LevelUpTower(UserPlayModel& user, int towerId);

    /// As many levels as gold and cards pay for. Fails silently when that is none.
    static ResponseBase LevelUpMaxTower(UserPlayModel& user, int towerId);

    // Free grants, for testing the game.
    static ResponseBase OpenAllTower(UserPlayModel& user);
    static ResponseBase UpgradeAllTowers(UserPlayModel& user);
    static GachaResponse AddRandomTower(UserPlayModel& user);

private:
    /// Raises the tower by as many levels as can be paid, up to `mostLevels`.
    static ResponseBase RaiseLevel(UserPlayModel& user, TowerModel& tower, int mostLevels);
};

}  // namespace crystalhold
