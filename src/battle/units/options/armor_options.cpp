/*
 * Answers the hero's hits, kills, time steps and fatal damage with buffs on him or on his target.
 * The numbers come from the option's own row, and the poison and revival options add those of a
 * higher tier when `Held` finds one. The electric option hands the hero a special buff, which then
 * strikes monsters from its own Update.
 */
#include "battle/units/options/armor_options.h"

#include <utility>

#include "battle/units/hero/character_unit.h"
#include "battle/units/monster_unit.h"
#include "battle/units/unit_search.h"
#include "battle/units/utils.h"

namespace crystalhold {

namespace {

/// Seconds: longer than any battle.
constexpr float forGood = 1'000'000;

}  // namespace

void EquipOption_Poision::OnHit(UnitBase& target) {
    const EquipOptionStaticData* longer = Held(EquipSpecialOption::Poison_5);
    // A `value2` of 4 with a higher tier's `value1` of 2 gives 6 seconds; without that tier it
    // stays 4.
    const float duration = _optionData->value2 + (longer != nullptr ? longer->value1 : 0);
    target.AddBuf(UnitBufType::Poison, UnitBufDupCategory::Armor, duration, _optionData->value1);
}

void EquipOption_Electric::OnFixedUpdate(float deltaTime) {
    _elapsedTime += deltaTime;
    if (_elapsedTime < _optionData->value3) return;
    // Starts again from zero, so time beyond the interval is dropped. The count also runs on while
    // an earlier aura lasts.
    _elapsedTime = 0;
    auto aura = std::make_unique<UnitSpecialBuf_equipElectric>(_optionData->value2, _optionData->value1);
    aura->SetStageManager(_stageMgr);
    // The aura has been moved away by now, so the effect is set through the returned pointer,
    // which is null when the owner is dead.
    if (UnitBuf* added = _owner->AddSpecialBuf(std::move(aura))) added->SetEffect("ElectricAuraEffect");
}

UnitSpecialBuf_equipElectric::UnitSpecialBuf_equipElectric(float duration, float damage) {
    remainTime = duration;
    value = damage;
}

void UnitSpecialBuf_equipElectric::Update(float timedelta) {
    for (UnitBase* monster : Utils::GetMonsterListInRange(_owner->GetPosition(), range)) {
        if (Holds(_damaged, monster)) continue;
        // Recorded before the damage, which can re-enter other code before it returns; from here
        // on this aura passes the monster over.
        _damaged.emplace_back(monster);
        monster->TakeDamage(value, _owner);
    }
    UnitSpecialBuf::Update(timedelta);
}

void EquipOption_StackAtkSpdBuf::OnKill(UnitBase&) {
    // The stacks practically never time out. They go when UnitBase::OnDie clears the buffs, and
    // `value2` serves as the limit on duplicates.
    _owner->AddBuf(UnitBufType::AttackSpeedUp, UnitBufDupCategory::Weapon, forGood, _optionData->value1,
                   SaturateToInt(_optionData->value2));
}

float EquipOption_LowHp::bonus() const {
    // The limit itself counts as low: with a share of 0.25 and a maximum of 200, 50 hit points
    // earn the bonus and 51 do not.
    const bool isLow = static_cast<float>(_owner->hp) <= _optionData->value2 * static_cast<float>(_owner->maxHp);
    return isLow ? _optionData->value1 : 0;
}

bool EquipOption_Revive::OnTakeFatalDamage() {
    // The first call sets the flag and goes on; later ones return false and let the hero die.
    // Nothing here resets it, so his later deaths do not renew the revival.
    if (std::exchange(_revived, true)) return false;

    float share = _optionData->value1;
    if (const EquipOptionStaticData* stronger = Held(EquipSpecialOption::Revive_5)) {
        _owner->AddBuf(UnitBufType::AttackUp, UnitBufDupCategory::Armor, forGood, stronger->value2);
        _owner->AddBuf(UnitBufType::MoveSpeedUp, UnitBufDupCategory::Armor, forGood, stronger->value3);
        share += stronger->value1;
    }
    // Replaces the hit points instead of adding to them: shares of 0.25 and 0.25 with a maximum of
    // 200 leave him at 100.
    _owner->hp = SaturateToInt(share * static_cast<float>(_owner->maxHp));
    return true;
}

}  // namespace crystalhold
