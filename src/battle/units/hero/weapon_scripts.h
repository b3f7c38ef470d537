#pragma once

#include <memory>

#include "foundation/tables/equip_data.h"

namespace crystalhold {

class CharacterUnit;
class StageManager;
class UnitBase;

/// How the hero's weapon delivers a blow.
class WeaponScriptBase {
public:
    WeaponScriptBase(StageManager& stageMgr, CharacterUnit& character) : _stageMgr(stageMgr), _character(character) {}
    virtual ~WeaponScriptBase() = default;

    /// `target` is null when it died or left while the weapon was swung.
    virtual void AttackEvent(UnitBase* target, float damage) = 0;

protected:
    StageManager& _stageMgr;
    CharacterUnit& _character;
};

/// A range type that is none of the four gets the melee script.
std::unique_ptr<WeaponScriptBase> MakeWeaponScript(EquipRangeType rangeType, StageManager& stageMgr,
                                                   CharacterUnit& character);

}  // namespace crystalhold
