#pragma once

#include <memory>

#include "battle/buffs/unit_buf.h"
#include "engine/math/scalar.h"

namespace crystalhold {

/// A new buff of the class that serves `type`.
std::unique_ptr<UnitBuf> MakeBuf(UnitBufType type);

/// A debuff that shows an effect on its owner from the start.
class UnitBuf_visible : public UnitBuf {
public:
    explicit UnitBuf_visible(std::string_view effectName) : _initialEffect(effectName) {}

    void Initialize(UnitBase& owner) override;

private:
    std::string_view _initialEffect;
};

/// Deals `value` once a second, from a second after it began. Renewing it does not move those moments.
class UnitBuf_damage : public UnitBuf_visible {
public:
    using UnitBuf_visible::UnitBuf_visible;

    float damageRemainTime = 1;

    void Update(float timedelta) override;
};

class UnitBuf_damageBleed : public UnitBuf_damage {
public:
    UnitBuf_damageBleed() : UnitBuf_damage("BleedEffect") {}
};

class UnitBuf_damageBurn : public UnitBuf_damage {
public:
    UnitBuf_damageBurn() : UnitBuf_damage("BurnEffect") {}
};

class UnitBuf_damageElectric : public UnitBuf_damage {
public:
    UnitBuf_damageElectric() : UnitBuf_damage("ElectricEffect") {}
};

/// Deals `value` at intervals, and credits nobody. The gas tower's upgrades quicken and strengthen every poison,
/// whoever gave it.
class UnitBuf_poison : public UnitBuf_visible {
public:
    UnitBuf_poison() : UnitBuf_visible("PoisonEffect") {}

    float damageRemainTime = 0;

    void Initialize(UnitBase& owner) override;
    void Update(float timedelta) override;

private:
    void ResetDamageTime();
    void GiveDamage();
};

/// Takes the fraction `value` off the owner's speed.
class UnitBuf_slow : public UnitBuf_visible {
public:
    UnitBuf_slow() : UnitBuf_visible("SlowEffect") {}

    bool IsSlow() const override { return true; }
};

class UnitBuf_stun : public UnitBuf_visible {
public:
    UnitBuf_stun() : UnitBuf_visible("StunEffect") {}
};

class UnitBuf_stat : public UnitBuf {
public:
    bool HasStatBonus() const override { return true; }
};

class UnitBuf_attackUp : public UnitBuf_stat {
public:
    float GetAttackBonus() const override { return value * static_cast<float>(dup); }
};

class UnitBuf_attackSpeed : public UnitBuf_stat {
public:
    float GetAttackSpeedBonus() const override { return value * static_cast<float>(dup); }
};

class UnitBuf_moveSpeed : public UnitBuf_stat {
public:
    float GetMoveSpeedBonus() const override { return value; }
};

class UnitBuf_rangeUp : public UnitBuf_stat {
public:
    float GetRangeAdder() const override { return value; }
};

class UnitBuf_hpRegen : public UnitBuf_stat {
public:
    int GetHpRegenAdder() const override { return SaturateToInt(value); }
};

}  // namespace crystalhold
