/*
 * Combines base stats with equipment, talents, upgrades, buffs and item options into effective
 * numbers. The helpers fetch from the stage's player, the character or the static tables, and the
 * methods keep no state of their own. Rates mostly become factors of the form 1 + rate, while
 * totals of flat amounts go through `WholeSum`. Direct and dot damage build on `GetTowerAttack`,
 * so a change there reaches both.
 */
#include "battle/model/stage_stat_calculator.h"

#include "battle/model/battle_player.h"
#include "battle/stage/stage_manager.h"
#include "battle/towers/tower.h"
#include "battle/units/hero/character_unit.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

namespace {

using Ability = UpgradeAbilityType;
using Option = EquipSpecialOption;

/// The sum of the terms' whole parts.
template <class... Terms>
int WholeSum(Terms... terms) {
    // The parts add up in 64 bits, so large terms cannot overflow before the total is clamped to
    // int. Terms of 1.5 and 1.5 give 2, not 3, so merging two terms into one can change a stat.
    return SaturateToInt((std::int64_t{SaturateToInt(static_cast<double>(terms))} + ...));
}

float EquipBonus(const StageManager& stageMgr, Option option) {
    return stageMgr.player().user->GetEquipStatBonus(option);
}

float HeroUpgrades(const StageManager& stageMgr, Ability ability) {
    return stageMgr.player().GetCharacterBonusByUpgrade(ability);
}

float NexusUpgrades(const StageManager& stageMgr, Ability ability) {
    return stageMgr.player().GetNexusBonusByUpgrade(ability);
}

const TalentStat& Talents(const StageManager& stageMgr) {
    return stageMgr.player().talentStat();
}

// `rate` picks the getter, so one loop serves attack and attack speed. The options' rates add
// among themselves, 0.25 and 0.25 giving 0.5, and a character without options gets 0.
float OptionRate(const CharacterUnit& character, float (EquipOptionBase::*rate)() const) {
    float sum = 0;
    for (const auto& option : character.uniqueOptions()) sum += std::invoke(rate, option);
    return sum;
}

CharacterStatStaticData RowOrZeros(const CharacterStatStaticData* row) {
    return row != nullptr ? *row : CharacterStatStaticData{};
}

int HpWithArmor(const EquipModel* armor) {
    return WholeSum(RowOrZeros(StaticDataManager::instance().GetCharacterStat()).hp,
                    armor != nullptr ? armor->mainStat() : 0);
}

CharacterStatStaticData NexusRow() {
    return RowOrZeros(StaticDataManager::instance().GetNexusStat());
}

}  // namespace

// Without a weapon the attack is 0, whatever the talents say. A main stat of 100 with 0.5 from
// `EquipMainStatUp` and a `characterAttackRate` of 0.25 gives 1.25 * 150 = 187.5, cut once at the
// end to 187.
int StageStatCalculator::GetCharacterBaseAttack(const EquipModel* weapon, const TalentStat& talentStat) {
    if (weapon == nullptr) return 0;
    const float mainStatUp = talentStat.GetSpecialTalentValue(TalentOption::EquipMainStatUp);
    return SaturateToInt((1 + talentStat.characterAttackRate) *
                         ((1 + mainStatUp) * static_cast<float>(weapon->mainStat())));
}

// Unlike a missing weapon, missing armor still leaves the table's hp and the talents' hp.
int StageStatCalculator::GetCharacterBaseMaxHp(const EquipModel* armor, const TalentStat& talentStat) {
    return WholeSum(HpWithArmor(armor), talentStat.characterHp);
}

// Each source is its own factor, so they compound: a base of 100 with 0.5 from buffs and 0.5 from
// equipment gives 225, not 200.
int StageStatCalculator::GetCharacterAttack(const StageManager& stageMgr, const CharacterUnit& character) {
    const float attack = (1 + character.bufList.GetAttackBonus()) * static_cast<float>(character.attackBase()) *
                         (1 + EquipBonus(stageMgr, Option::AttackRate)) *
                         (1 + HeroUpgrades(stageMgr, Ability::CharcterAttack));
    return SaturateToInt((1 + OptionRate(character, &EquipOptionBase::GetAttackRate)) * attack);
}

// The rates share one factor here and do not compound: 0.5 from buffs and 0.5 from equipment
// double the base speed.
float StageStatCalculator::GetCharacterAttackSpeed(const StageManager& stageMgr, const CharacterUnit& character) {
    const float lasting = 1 + EquipBonus(stageMgr, Option::AttackSpeed) + Talents(stageMgr).characterAttackSpeed +
                          HeroUpgrades(stageMgr, Ability::CharcterAttackSpped);
    return character.attackSpeedBase() * (OptionRate(character, &EquipOptionBase::GetAttackSpeedRate) + lasting +
                                          character.bufList.GetAttackSpeedBonus());
}

float StageStatCalculator::GetCharacterMoveSpeed(const StageManager& stageMgr, const CharacterUnit& character) {
    return character.moveSpeedBase() * (1 + character.bufList.GetMoveSpeedBonus()) *
           (1 + EquipBonus(stageMgr, Option::MoveSpeed));
}

// The equipment rate scales the table's hp and the armor, not the upgrades or talents. With 100 +
// 50 hp, a rate of 0.5, 20 from upgrades and 30 from talents the total is 225 + 20 + 30 = 275.
int StageStatCalculator::GetCharacterMaxHp(const StageManager& stageMgr) {
    const auto base = static_cast<float>(HpWithArmor(stageMgr.player().armor.get()));
    return WholeSum((1 + EquipBonus(stageMgr, Option::HpRate)) * base, HeroUpgrades(stageMgr, Ability::CharcterHp),
                    Talents(stageMgr).characterHp);
}

int StageStatCalculator::GetCharacterHpRegen(const StageManager& stageMgr, const CharacterUnit& character) {
    return WholeSum(character.hpRegenBase(), EquipBonus(stageMgr, Option::HpRegen), Talents(stageMgr).characterHpRegen,
                    HeroUpgrades(stageMgr, Ability::CharcterHpRegen), character.bufList.GetHpRegenAdder());
}

int StageStatCalculator::GetCharacterDmgReduce(const StageManager& stageMgr) {
    return WholeSum(Talents(stageMgr).characterDmgReduce, EquipBonus(stageMgr, Option::DmgReduce));
}

int StageStatCalculator::GetNexusHp(const StageManager& stageMgr) {
    return WholeSum(EquipBonus(stageMgr, Option::NexusHp), NexusUpgrades(stageMgr, Ability::NexusHp), NexusRow().hp,
                    Talents(stageMgr).nexusHp);
}

int StageStatCalculator::GetNexusWaveHpRegen(const StageManager& stageMgr) {
    return WholeSum(NexusRow().hpRegen, EquipBonus(stageMgr, Option::NexusHpRegen), Talents(stageMgr).nexusHpRegen,
                    NexusUpgrades(stageMgr, Ability::NexusHpRegen));
}

float StageStatCalculator::GetTowerAttack(const StageManager& stageMgr, const Tower& tower) {
    const TalentStat& talents = Talents(stageMgr);
    const bool isOnWall = tower.data().tileType == TowerTileType::Wall;
    return (1 + talents.towerAttackRate + (isOnWall ? talents.wallTowerAttackRate : talents.floorTowerAttackRate)) *
           (tower.attackBase() * (1 + tower.bufList.GetAttackBonus())) *
           (1 + stageMgr.player().GetTowerAttackBonusRate(tower.data().keyIndex));
}

float StageStatCalculator::GetTowerAttack_Buffer(const StageManager& stageMgr, const Tower& tower) {
    return tower.attackBase() * (1 + stageMgr.player().GetTowerAttackBonusRate(tower.data().keyIndex));
}

// `towerDmg` is added after the multipliers, so no rate raises it: an attack of 45 with 5 becomes
// 50. Dot damage leaves it out.
float StageStatCalculator::GetTowerDirectDamage(const StageManager& stageMgr, const Tower& tower) {
    return GetTowerAttack(stageMgr, tower) + Talents(stageMgr).towerDmg;
}

float StageStatCalculator::GetTowerDotDamage(const StageManager& stageMgr, const Tower& tower) {
    return GetTowerAttack(stageMgr, tower) * (1 + Talents(stageMgr).dotDmgRate);
}

float StageStatCalculator::GetTowerDebufDuration(const StageManager& stageMgr, float durationBase) {
    return (1 + Talents(stageMgr).debufDurationRate) * durationBase;
}

// Unlike the hero's attack speed, these bonuses compound: 0.5 from buffs and 0.5 from talents give
// 2.25 times the base.
float StageStatCalculator::GetTowerAttackSpeed(const StageManager& stageMgr, const Tower& tower) {
    return tower.attackSpeedBase() * (1 + tower.bufList.GetAttackSpeedBonus()) *
           (1 + Talents(stageMgr).towerAttackSpeed) *
           (1 + stageMgr.player().GetTowerAttackSpeedBonusRate(tower.data().keyIndex));
}

}  // namespace crystalhold
