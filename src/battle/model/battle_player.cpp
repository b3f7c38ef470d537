/*
 * Tracks the deck, experience and upgrades of one battle, and turns the upgrades into bonuses.
 * Initialize copies what it needs from the record but also keeps a pointer to it. Towers enter the
 * inventory by way of the deck, which supplies the shared model. AddUpgrade feeds the list that
 * the bonus getters sum, and the attack bonus is cached on top of it.
 */
#include "battle/model/battle_player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/scalar.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

void BattlePlayer::Initialize(const UserPlayModel& record) {
    user = &record;
    _talentStat = record.talentStat();
    weapon = record.GetEquipByInstanceId(record.character.weaponInstanceId);
    armor = record.GetEquipByInstanceId(record.character.armorInstanceId);

    towers.clear();
    for (const int towerId : record.character.towers) {
        // A deck id that the player does not own is skipped, so `towers` may be shorter than the
        // deck.
        if (auto tower = record.GetTowerById(towerId)) towers.push_back(std::move(tower));
    }

    _uniqueEquipOptionDict.clear();
    for (const EquipOptionStaticData* option : record.equipOptionList()) {
        // Relies on the order of the enum: whatever stands at or after `Stun_3` is looked up as a
        // unique option. `emplace` keeps the first row of each.
        if (option->specialOption >= EquipSpecialOption::Stun_3) {
            _uniqueEquipOptionDict.emplace(option->specialOption, option);
        }
    }
}

int BattlePlayer::maxExp() const {
    const StaticDataManager& tables = StaticDataManager::instance();
    const int first = SaturateToInt(tables.GetEtcValue(EtcDataName::exp_init));
    const int increase = SaturateToInt(tables.GetEtcValue(EtcDataName::exp_increase));
    // With a start of 10 and an increase of 5, level 3 needs 10 + 5 * 2 = 20.
    return SaturatingAdd(first, SaturatingMultiply(increase, _characterLevel - 1));
}

int BattlePlayer::AddExp(int addExp) {
    const int tenthsPerPoint = 10 + SaturateToInt(GetSpecialTalentValue(TalentOption::MonsterExpUp) * 10);
    // A talent value of 0.5 makes 15 tenths per point, so a gain of 3 adds 45 tenths, which `exp`
    // shows as 4.
    _exp10 = SaturatingAdd(_exp10, SaturatingMultiply(addExp, tenthsPerPoint));
    if (exp() < maxExp()) return 0;

    // Must precede the level change, because `maxExp` depends on the level. Taking off tenths
    // keeps the fraction: 123 tenths against a maximum of 10 leave 23.
    _exp10 -= SaturatingMultiply(10, maxExp());
    ++_characterLevel;
    return 1;
}

std::shared_ptr<TowerModel> BattlePlayer::GetTowerModel(int towerId) const {
    const auto found = std::ranges::find(towers, towerId, &TowerModel::towerId);
    return found != towers.end() ? *found : nullptr;
}

void BattlePlayer::AddTower(int towerId) {
    if (auto tower = GetTowerModel(towerId)) {
        inventory.AddTower(std::move(tower));
    } else {
        Log::Error("tower not found");
    }
}

void BattlePlayer::MoveToInventory(BattleTowerModel tower) {
    // Compares the shared model itself, not the id, so a stage's tower with the same id as a deck
    // tower still counts as foreign.
    if (std::ranges::find(towers, tower.towerModel) != towers.end()) inventory.MoveToInventory(std::move(tower));
}

std::optional<BattleTowerModel> BattlePlayer::RemoveFromInventory(int towerId) {
    return inventory.RemoveFromInventory(towerId);
}

void BattlePlayer::AddUpgrade(const BattleUpgrade& upgrade) {
    if (upgrade.data->ability == UpgradeAbilityType::Custom)
        _custumUpgradeDict.emplace(upgrade.data->keyIndex, upgrade);
    gainUpgrades.push_back(upgrade);
}

const BattleUpgrade* BattlePlayer::GetCustomUpgrade(UpgradeCustomAbility ability) const {
    const auto found = _custumUpgradeDict.find(static_cast<int>(ability));
    // Points into the map, whose entries stay put as others are added; a pointer into
    // `gainUpgrades` would dangle once the vector grows.
    return found != _custumUpgradeDict.end() ? &found->second : nullptr;
}

float BattlePlayer::GetTowerAttackBonusRate(int towerId) const {
    // The number of upgrades serves as the cache's version. Replacing an entry of `gainUpgrades`
    // in place would leave the size equal and the old sums in use.
    if (_attackBonusesOf != gainUpgrades.size()) {
        _attackBonuses.clear();
        _attackBonusesOf = gainUpgrades.size();
    }
    // A sum of 0 is kept as well, so towers without a bonus do not cause a new walk at each call.
    const auto [kept, isNew] = _attackBonuses.try_emplace(towerId);
    if (!isNew) return kept->second;

    float& sum = kept->second;
    for (const BattleUpgrade& upgrade : gainUpgrades) {
        const UpgradeStaticData& row = *upgrade.data;
        if (row.upgradeType != UpgradeType::Tower || row.ability != UpgradeAbilityType::Attack) continue;
        // Here alone a `valueMin` of 0 means a fixed value.
        if (row.towerId == towerId) sum += row.valueMin > 0 ? upgrade.value() : row.value;
    }
    return sum;
}

float BattlePlayer::GetTowerAttackSpeedBonusRate(int towerId) const {
    return SumOfValues(UpgradeType::Tower, UpgradeAbilityType::AttackSpeed, towerId);
}

float BattlePlayer::GetCharacterBonusByUpgrade(UpgradeAbilityType ability) const {
    return SumOfValues(UpgradeType::Character, ability);
}

float BattlePlayer::GetNexusBonusByUpgrade(UpgradeAbilityType ability) const {
    return SumOfValues(UpgradeType::Nexus, ability);
}

const EquipOptionStaticData* BattlePlayer::GetEquipUniqueOption(EquipSpecialOption specialOption) const {
    const auto found = _uniqueEquipOptionDict.find(specialOption);
    return found != _uniqueEquipOptionDict.end() ? found->second : nullptr;
}

float BattlePlayer::SumOfValues(UpgradeType type, UpgradeAbilityType ability, std::optional<int> towerId) const {
    float sum = 0;
    for (const BattleUpgrade& upgrade : gainUpgrades) {
        const UpgradeStaticData& row = *upgrade.data;
        // Without a `towerId` the row's tower is not looked at, as for the character and nexus
        // sums.
        if (row.upgradeType == type && row.ability == ability && (!towerId || row.towerId == *towerId)) {
            sum += upgrade.value();
        }
    }
    return sum;
}

}  // namespace crystalhold
