/*
 * Picks the class for a buff type and carries out the kinds that act over time. The list that owns
 * a buff calls Update, which runs down both the buff's lifetime and its own damage timer. Poison
 * also looks up the player's upgrades at each tick, so a new upgrade affects poisons already at
 * work.
 */
#include "battle/buffs/buf_kinds.h"

#include "battle/model/battle_player.h"
#include "battle/model/held_upgrades.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/unit_base.h"

namespace crystalhold {

std::unique_ptr<UnitBuf> MakeBuf(UnitBufType type) {
    switch (type) {
        case UnitBufType::Bleed: return std::make_unique<UnitBuf_damageBleed>();
        case UnitBufType::FlameBurn: return std::make_unique<UnitBuf_damageBurn>();
        case UnitBufType::Electric: return std::make_unique<UnitBuf_damageElectric>();
        case UnitBufType::Poison: return std::make_unique<UnitBuf_poison>();
        case UnitBufType::Slow: return std::make_unique<UnitBuf_slow>();
        case UnitBufType::Stun: return std::make_unique<UnitBuf_stun>();
        case UnitBufType::AttackUp: return std::make_unique<UnitBuf_attackUp>();
        case UnitBufType::AttackSpeedUp: return std::make_unique<UnitBuf_attackSpeed>();
        case UnitBufType::MoveSpeedUp: return std::make_unique<UnitBuf_moveSpeed>();
        case UnitBufType::RangeUp: return std::make_unique<UnitBuf_rangeUp>();
        case UnitBufType::HpRegenUp: return std::make_unique<UnitBuf_hpRegen>();
        // A type without a class of its own, such as CriticalUp, gets the plain timer with no
        // effect or bonus.
        default: return std::make_unique<UnitBuf>();
    }
}

void UnitBuf_visible::Initialize(UnitBase& owner) {
    // The owner must be set first, since the effect is attached to it.
    UnitBuf::Initialize(owner);
    SetEffect(_initialEffect);
}

void UnitBuf_damage::Update(float timedelta) {
    UnitBuf::Update(timedelta);
    damageRemainTime -= timedelta;
    if (damageRemainTime > 0) return;
    // Comes before the list checks for expiry, so a bleed of 1 s still deals its one tick in the
    // Update that ends it.
    _owner->TakeDamage(value, _caster);
    // Adding keeps the overshoot: from 0.02 s left, a step of 0.05 s deals damage and leaves 0.97
    // s. One Update deals at most one tick.
    damageRemainTime += 1;
}

void UnitBuf_poison::Initialize(UnitBase& owner) {
    UnitBuf_visible::Initialize(owner);
    ResetDamageTime();
}

void UnitBuf_poison::Update(float timedelta) {
    UnitBuf::Update(timedelta);
    damageRemainTime -= timedelta;
    if (damageRemainTime > 0) return;
    GiveDamage();
    ResetDamageTime();
}

// Adds the upgrade's value in seconds as the interval, or 1 s without it. It reads `_stageMgr`,
// which must therefore be set before Initialize.
void UnitBuf_poison::ResetDamageTime() {
    const BattleUpgrade* tickUp = _stageMgr->player().GetCustomUpgrade(UpgradeCustomAbility::Gas_PoisonTickUp);
    damageRemainTime += tickUp != nullptr ? tickUp->value() : 1;
}

void UnitBuf_poison::GiveDamage() {
    constexpr float leastSlow = 0.1f;
    const HeldUpgrades held(_stageMgr->player());
    const UnitBufList& bufs = _owner->bufList;

    float damage = value;
    if (bufs.HasBuf(UnitBufType::Bleed)) damage *= held.Factor(UpgradeCustomAbility::Gas_PoisonBleedUp);
    // One minus the speed factor is the strongest slow: 0.3 gives a factor of 0.7 and counts,
    // while 0.05 is below the threshold. The bleed and slow factors multiply when both apply.
    if (bufs.HasBuf(UnitBufType::Slow) && 1 - bufs.GetSpeedMul() >= leastSlow) {
        damage *= held.Factor(UpgradeCustomAbility::Gas_PoisonSlowUp);
    }
    _owner->TakeDamage(damage, nullptr);
}

}  // namespace crystalhold
