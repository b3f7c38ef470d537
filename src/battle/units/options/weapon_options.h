#pragma once

#include "battle/buffs/unit_buf.h"
#include "battle/units/options/equip_option_base.h"

namespace crystalhold {

/// Every `value3` attacks, stuns the monsters within `value2` of the hero for `value1` seconds. `Stun_4` adds its own
/// first two values to those.
class EquipOption_Stun final : public EquipOptionBase {
public:
    void OnAttack() override;

private:
    int _attackCount = 0;
};

/// A hit makes its target bleed for `value2` seconds, by `value1` times the hero's attack in each.
class EquipOption_Bleed final : public EquipOptionBase {
public:
    void OnHit(UnitBase& target) override;
};

/// A hit ends its target's bleeding, and deals all that was left of it at once.
class EquipOption_BleedDmg final : public EquipOptionBase {
public:
    void OnHit(UnitBase& target) override;
};

/// With the chance `value3`, a hit slows its target by `value2` for `value1` seconds.
class EquipOption_Slow final : public EquipOptionBase {
public:
    void OnHit(UnitBase& target) override;
};

/// A kill deals `value1` times the hero's attack within `value2` of the victim, and so does each kill of that.
class EquipOption_Pene final : public EquipOptionBase {
public:
    void OnKill(UnitBase& target) override;
};

/// Every sixth attack gives the towers within `value2` of the hero a buff of `value1` for `value3` seconds.
class EquipOption_TowerBuf : public EquipOptionBase {
public:
    explicit EquipOption_TowerBuf(UnitBufType bufType) : _bufType(bufType) {}

    void OnAttack() override;

private:
    UnitBufType _bufType;
    int _attackCount = 0;
};

class EquipOption_TowerBuf1 final : public EquipOption_TowerBuf {
public:
    EquipOption_TowerBuf1() : EquipOption_TowerBuf(UnitBufType::AttackUp) {}
};

class EquipOption_TowerBuf2 final : public EquipOption_TowerBuf {
public:
    EquipOption_TowerBuf2() : EquipOption_TowerBuf(UnitBufType::AttackSpeedUp) {}
};

}  // namespace crystalhold
