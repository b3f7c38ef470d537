#pragma once

#include "foundation/tables/upgrade_custom_ability.h"

namespace crystalhold {

class BattlePlayer;
class BattleUpgrade;

/// The custom upgrades that the player holds at this moment. Nothing is cached, so a card counts from the next use on.
class HeldUpgrades {
public:
    explicit HeldUpgrades(const BattlePlayer& player) : _player(player) {}

    /// Null for one that is not held.
    const BattleUpgrade* Find(UpgradeCustomAbility ability) const;
    bool Has(UpgradeCustomAbility ability) const { return Find(ability) != nullptr; }

    /// Each is 0 for an upgrade that is not held.
    float Value(UpgradeCustomAbility ability) const;
    float Duration(UpgradeCustomAbility ability) const;

    /// The value as the table has it, whatever step was drawn with the card.
    float RowValue(UpgradeCustomAbility ability) const;

    /// One plus the value, and so 1 for an upgrade that is not held.
    float Factor(UpgradeCustomAbility ability) const { return 1 + Value(ability); }

    /// The value of `ability`, raised by the fraction of it that `strengthener` gives.
    float Strengthened(UpgradeCustomAbility ability, UpgradeCustomAbility strengthener) const;

    /// Tries the upgrade's probability, plus the value of `likelier`. One that is not held fails without a draw.
    bool Roll(UpgradeCustomAbility ability) const { return RollWithBonus(ability, 0); }
    bool Roll(UpgradeCustomAbility ability, UpgradeCustomAbility likelier) const {
        return RollWithBonus(ability, Value(likelier));
    }

private:
    bool RollWithBonus(UpgradeCustomAbility ability, float bonus) const;

    const BattlePlayer& _player;
};

/// The value of an upgrade that a shot carries along; 0 for null.
float ValueOf(const BattleUpgrade* upgrade);

}  // namespace crystalhold
