/*
 * Looks up the player's custom upgrades and reads numbers off them. The class's reads go through
 * `Find` and turn null into 0 or a failed roll, so callers can add or multiply without testing
 * first.
 */
#include "battle/model/held_upgrades.h"

#include "battle/model/battle_player.h"
#include "foundation/helpers/random_util.h"

namespace crystalhold {

const BattleUpgrade* HeldUpgrades::Find(UpgradeCustomAbility ability) const {
    return _player.GetCustomUpgrade(ability);
}

float HeldUpgrades::Value(UpgradeCustomAbility ability) const {
    return ValueOf(Find(ability));
}

float HeldUpgrades::Duration(UpgradeCustomAbility ability) const {
    const BattleUpgrade* upgrade = Find(ability);
    return upgrade != nullptr ? upgrade->duration() : 0;
}

float HeldUpgrades::RowValue(UpgradeCustomAbility ability) const {
    const BattleUpgrade* upgrade = Find(ability);
    return upgrade != nullptr ? upgrade->data->value : 0;
}

// Values of 0.5 and 0.5 give 0.75; a strengthener held without its `ability` gives 0.
float HeldUpgrades::Strengthened(UpgradeCustomAbility ability, UpgradeCustomAbility strengthener) const {
    const float value = Value(ability);
    return value + value * Value(strengthener);
}

bool HeldUpgrades::RollWithBonus(UpgradeCustomAbility ability, float bonus) const {
    const BattleUpgrade* upgrade = Find(ability);
    // The comparison is strict, so a sum of 0 fails even on a draw of 0.
    return upgrade != nullptr && upgrade->prob() + bonus > RandomUtil::GetNextRandomValue();
}

float ValueOf(const BattleUpgrade* upgrade) {
    return upgrade != nullptr ? upgrade->value() : 0;
}

}  // namespace crystalhold
