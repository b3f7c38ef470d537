/*
 * Gives the hero's weapon its side effects: stuns, bleeding, slowing, chained damage and buffs for
 * towers. Some options count full blows and act on every so many, while others act at once on a
 * hit or a kill. Each object keeps its own count, so two counting options do not disturb each
 * other.
 */
#include "battle/units/options/weapon_options.h"

#include "battle/towers/tower.h"
#include "battle/units/hero/character_unit.h"
#include "battle/units/monster_unit.h"
#include "battle/units/utils.h"
#include "foundation/helpers/random_util.h"

namespace crystalhold {

void EquipOption_Stun::OnAttack() {
    // With a `value3` of 3, the first two attacks return here and the third stuns; a value of 1 or
    // less stuns at every attack.
    if (++_attackCount < SaturateToInt(_optionData->value3)) return;
    _attackCount = 0;

    float duration = _optionData->value1;
    float radius = _optionData->value2;
    if (const EquipOptionStaticData* stronger = Held(EquipSpecialOption::Stun_4)) {
        duration += stronger->value1;
        radius += stronger->value2;
    }
    for (MonsterUnit* monster : Utils::GetMonsterListInRange(_owner->GetPosition(), radius)) {
        monster->AddBuf(UnitBufType::Stun, duration, 0);
    }
}

void EquipOption_Bleed::OnHit(UnitBase& target) {
    // The hero's attack is read at the moment of the hit, so a later change in it does not alter
    // the value given here. A share of 0.5 and an attack of 40 bleed for 20.
    target.AddBuf(UnitBufType::Bleed, _optionData->value2, _optionData->value1 * static_cast<float>(_owner->attack()));
}

void EquipOption_BleedDmg::OnHit(UnitBase& target) {
    UnitBuf* bleed = target.bufList.GetBuf(UnitBufType::Bleed);
    if (bleed == nullptr) return;
    // Worked out while the buff still exists: 12 a second with 2.5 seconds left makes 30.
    const float damage = bleed->value * bleed->remainTime;

    // Merely dropped, each bleed would leave one more effect on the target.
    bleed->Destroy();
    target.bufList.RemoveBuf(*bleed);
    target.TakeDamage(damage, _owner);
}

void EquipOption_Slow::OnHit(UnitBase& target) {
    // A roll equal to the chance fails too: with 0.25, a roll of 0.25 or more leaves the target
    // alone.
    if (RandomUtil::GetNextRandomValue() >= _optionData->value3) return;
    target.AddBuf(UnitBufType::Slow, UnitBufDupCategory::Weapon, _optionData->value1, _optionData->value2);
}

void EquipOption_Pene::OnKill(UnitBase& target) {
    const float damage = _optionData->value1 * static_cast<float>(_owner->attack());
    for (MonsterUnit* monster : Utils::GetMonsterListInRange(target.GetPosition(), _optionData->value2)) {
        // This may kill, and so call OnKill again before the loop goes on. Monsters that such a
        // nested kill has finished are dead by their turn, and UnitBase::TakeDamage ignores them,
        // which lets the chain end.
        monster->TakeDamage(damage, _owner);
    }
}

void EquipOption_TowerBuf::OnAttack() {
    constexpr int attacksPerBuf = 6;
    if (++_attackCount < attacksPerBuf) return;
    _attackCount = 0;
    for (Tower* tower : Utils::GetTowerListInRange(*_stageMgr, _owner->GetPosition(), _optionData->value2)) {
        // The subclass chose `_bufType`, attack or attack speed, when the option was constructed.
        tower->AddBuf(_bufType, _optionData->value3, _optionData->value1);
    }
}

}  // namespace crystalhold
