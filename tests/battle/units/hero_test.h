#pragma once

#include <fmt/format.h>

#include "battle/battle_test.h"
#include "battle/units/unit_agent.h"

namespace crystalhold {

/// A battle whose hero can be armed, and stands in the middle of the field.
class HeroTest : public BattleTest {
protected:
    struct WeaponDef {
        const char* skin = "Weapon5";
        EquipRangeType rangeType = EquipRangeType::Melee;
        float attackSpeed = 1;
        float range = 2;
    };

    struct OptionDef {
        EquipSpecialOption option;
        float value1 = 0;
        float value2 = 0;
        float value3 = 0;
    };

    /// Begins with a weapon of 100 attack that has reached these options.
    void BeginArmed(const WeaponDef& weapon, const std::vector<OptionDef>& options = {}) {
        AddRows("Missile", R"({"keyIndex":0,"spd":13,"resource":"HeroArrow"})");
        AddRows("Equip",
                fmt::format(R"({{"value":{},"missile":0,"resource":"{}","rangeType":{},"attackSpeed":{},"range":{}}})",
                            100, weapon.skin, static_cast<int>(weapon.rangeType), weapon.attackSpeed, weapon.range));
        int tier = 0;
        for (const OptionDef& def : options) {
            AddRows("EquipOption",
                    fmt::format(
                        R"({{"keyIndex":{0},"grade":{0},"specialOption":{1},"value1":{2},"value2":{3},"value3":{4}}})",
                        tier++, static_cast<int>(def.option), def.value1, def.value2, def.value3));
        }
        record.equipList = {std::make_shared<EquipModel>(EquipModel{.instanceId = 1, .grade = std::max(tier - 1, 0)})};
        record.character.weaponInstanceId = 1;
        Begin();
        hero().agent->Teleport({});
    }

    /// Runs until the monster has lost hit points, and answers how many.
    int NextDamageTo(const UnitBase& monster) {
        const int before = monster.hp;
        RunUntil([&] { return monster.hp != before; }, 3);
        return before - monster.hp;
    }
};

}  // namespace crystalhold
