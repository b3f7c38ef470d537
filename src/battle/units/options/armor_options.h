#pragma once

#include <vector>

#include "battle/buffs/unit_buf.h"
#include "battle/units/options/equip_option_base.h"

namespace crystalhold {

/// A hit poisons its target by `value1` a tick for `value2` seconds. `Poison_5` adds its `value1` to the time.
class EquipOption_Poision final : public EquipOptionBase {
public:
    void OnHit(UnitBase& target) override;
};

/// Every `value3` seconds, puts an aura of `value1` damage on the hero for `value2` seconds.
class EquipOption_Electric final : public EquipOptionBase {
public:
    void OnFixedUpdate(float deltaTime) override;

private:
    float _elapsedTime = 0;
};

/// An aura that deals its value once to each monster that comes near its owner while it lasts.
class UnitSpecialBuf_equipElectric final : public UnitSpecialBuf {
public:
    static constexpr float range = 2;  ///< Table units.

    UnitSpecialBuf_equipElectric(float duration, float damage);

    void Update(float timedelta) override;

private:
    std::vector<Handle<UnitBase>> _damaged;
};

/// Each kill adds `value1` to the hero's attack speed, up to `value2` times, until he dies.
class EquipOption_StackAtkSpdBuf final : public EquipOptionBase {
public:
    void OnKill(UnitBase& target) override;
};

/// The battle has no critical hits, so this does nothing and no item carries it.
class EquipOption_StackCritBuf final : public EquipOptionBase {};

/// A bonus of `value1` while the hero has no more than the share `value2` of his hit points.
class EquipOption_LowHp : public EquipOptionBase {
protected:
    float bonus() const;
};

class EquipOption_LowHpAttackUp final : public EquipOption_LowHp {
public:
    float GetAttackRate() const override { return bonus(); }
};

class EquipOption_LowHpAttackSpeedUp final : public EquipOption_LowHp {
public:
    float GetAttackSpeedRate() const override { return bonus(); }
};

/// Once in a battle, a fatal hit leaves the hero with the share `value1` of his hit points. `Revive_5` adds its
/// `value1` to the share, and raises his attack by its `value2` and his speed by its `value3`.
class EquipOption_Revive final : public EquipOptionBase {
public:
    bool OnTakeFatalDamage() override;

private:
    bool _revived = false;
};

}  // namespace crystalhold
