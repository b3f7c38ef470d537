#pragma once

#include <span>
#include <string_view>

#include "engine/core/task.h"

namespace crystalhold {

struct DebugAction {
    std::string_view name;  ///< Of the method.
    std::string_view category;
    std::string_view label;
    void (*run)();
};

/// Shortcuts for testing, which the debug console offers. The first three write into both copies of the record at once,
/// to be saved with the next request; the battle's three do nothing outside a battle.
class DebugOptions {
public:
    /// In the console's order. One has neither category nor label.
    static std::span<const DebugAction> actions();

    static void OpenStage();
    static void GainDia();
    static void GainTalentCoin();

    static void GainTowers();
    static void UpgradeTowers();
    static void GainEquips();
    static void GainFullEquips();

    /// Each empties the deck and fills it with those of its five towers that the player owns.
    static void TowerSetting1() { SetDeck(0); }
    static void TowerSetting2() { SetDeck(5); }
    static void TowerSetting3() { SetDeck(10); }

    static void ClearStage();
    static void OpenUpgrade();
    static void ChangeUpgrade();

    /// Deletes the save and enters the lobby as a new player.
    static void ResetAccount() { Detach(ResetCountAsync()); }

    static void ShowMediationDebugger();

private:
    static void SetDeck(int firstTowerId);
    static Task<> ResetCountAsync();
};

}  // namespace crystalhold
