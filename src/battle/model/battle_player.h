#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/model/battle_tower_inventory.h"
#include "battle/model/battle_upgrade.h"
#include "foundation/record/user_play_model.h"
#include "foundation/tables/upgrade_custom_ability.h"

namespace crystalhold {

/// The player's side of one battle: what was brought to it and what has been gained in it. Nothing of it is saved.
class BattlePlayer {
public:
    /// The owned towers of the deck, in its order.
    std::vector<std::shared_ptr<TowerModel>> towers;

    /// In the order of taking, repeats included. Add to it with `AddUpgrade`.
    std::vector<BattleUpgrade> gainUpgrades;

    BattleTowerInventory inventory;
    std::shared_ptr<EquipModel> weapon;  ///< Null when none is worn; so is `armor`.
    std::shared_ptr<EquipModel> armor;
    const UserPlayModel* user = nullptr;

    /// The record must outlive the battle.
    void Initialize(const UserPlayModel& record);

    int characterLevel() const { return _characterLevel; }
    int exp() const { return _exp10 / 10; }
    int maxExp() const;

    /// Answers the levels gained, which is at most 1: a surplus waits for the next call.
    int AddExp(int addExp);

    const TalentStat& talentStat() const { return _talentStat; }
    bool HasSpecialTalent(TalentOption option) const { return _talentStat.HasSpecialTalent(option); }
    float GetSpecialTalentValue(TalentOption option) const { return _talentStat.GetSpecialTalentValue(option); }

    /// Null for a tower outside the deck.
    std::shared_ptr<TowerModel> GetTowerModel(int towerId) const;
    void AddTower(int towerId);

    /// A tower that is not the deck's, as those that the stage placed, leaves the battle instead.
    void MoveToInventory(BattleTowerModel tower);
    std::optional<BattleTowerModel> RemoveFromInventory(int towerId);
    void UpdateInventory() { inventory.UpdateInventory(*this); }

    void AddUpgrade(const BattleUpgrade& upgrade);

    /// The first of that ability that was taken, or null. It lasts as long as the player.
    const BattleUpgrade* GetCustomUpgrade(UpgradeCustomAbility ability) const;

    /// Sums over the gained upgrades. The attack bonus is asked for at every hit, and kept until an upgrade is added.
    float GetTowerAttackBonusRate(int towerId) const;
    float GetTowerAttackSpeedBonusRate(int towerId) const;
    float GetCharacterBonusByUpgrade(UpgradeAbilityType ability) const;
    float GetNexusBonusByUpgrade(UpgradeAbilityType ability) const;

    float GetRangeBonus() const { return user->GetEquipStatBonus(EquipSpecialOption::Range); }
    float GetSplashBonus() const { return user->GetEquipStatBonus(EquipSpecialOption::Splash); }

    /// The worn items' first row of a special effect, or null.
    const EquipOptionStaticData* GetEquipUniqueOption(EquipSpecialOption specialOption) const;

private:
    float SumOfValues(UpgradeType type, UpgradeAbilityType ability, std::optional<int> towerId = {}) const;

    std::map<int, BattleUpgrade> _custumUpgradeDict;
    /// By tower, as of the first `_attackBonusesOf` upgrades: upgrades are only ever appended.
    mutable std::map<int, float> _attackBonuses;
    mutable std::size_t _attackBonusesOf = 0;
    std::map<EquipSpecialOption, const EquipOptionStaticData*> _uniqueEquipOptionDict;
    TalentStat _talentStat;
    int _exp10 = 0;  ///< Tenths of a point, so that a talent's share of a small gain is not lost.
    int _characterLevel = 1;
};

}  // namespace crystalhold
