#pragma once

#include <string>

namespace crystalhold {

/// `Unknown` is the type of a saved item that the table no longer has; it fits no slot.
enum class EquipType { Unknown = -1, Weapon = 0, Body = 1 };

enum class EquipRangeType { Melee = 0, TargetProjectile = 1, Area = 2, ProjectileArea = 3 };

/// Below 100 a bonus to a stat, from 100 a special effect.
enum class EquipSpecialOption {
    AttackRate = 0,
    AttackSpeed = 1,
    Range = 2,
    Splash = 3,
    NexusHpRegen = 4,
    HpRate = 5,
    HpRegen = 6,
    MoveSpeed = 7,
    DmgReduce = 8,
    NexusHp = 9,

    Stun_3 = 100,
    Stun_4 = 101,
    Bleed_3 = 102,
    Bleed_4 = 103,
    Slow_3 = 104,
    Slow_4 = 105,
    Pene_3 = 106,
    Pene_4 = 107,
    TowerBuf_3 = 108,
    TowerBuf_4 = 109,
    Poison_4 = 110,
    Poison_5 = 111,
    Electric_4 = 112,
    Electric_5 = 113,
    StackBuf_4 = 114,
    StackBuf_5 = 115,
    LowHpBuf_4 = 116,
    LowHpBuf_5 = 117,
    Revive_4 = 118,
    Revive_5 = 119,
};

/// A row of the table "Equip": a kind of weapon or armour.
struct EquipStaticData {
    int keyIndex = 0;
    EquipType equipType = EquipType::Weapon;
    float attackSpeed = 0;
    float range = 0;  ///< Table units.
    EquipRangeType rangeType = EquipRangeType::Melee;
    int missile = -1;
    int value = 0;         ///< Attack or hit points, at grade 0 and level 1.
    std::string resource;  ///< The weapon's template.
};

/// A row of the table "EquipGrade": the band of levels that a grade allows, and the price of leaving the grade.
struct EquipGradeStaticData {
    int keyIndex = 0;
    int grade = 0;
    int maxRein = 0;      ///< The band's highest level.
    int require1 = 0;     ///< A merge takes this many items of the same kind and grade; -1 for the top grade.
    int require2 = 0;     ///< And this many more of the same type and grade; -1 for the top grade.
    int cost = 0;         ///< Gold for the band's first level-up.
    int increase = 0;     ///< Gold added for each further one.
    int prevMaxRein = 0;  ///< `maxRein` of the grade below, filled in on loading.
};

/// A row of the table "EquipOption": what a kind of item gains at one grade.
struct EquipOptionStaticData {
    int keyIndex = 0;
    int equipID = 0;
    int grade = 0;
    EquipSpecialOption specialOption = EquipSpecialOption::AttackRate;
    float value1 = 0;  ///< The bonus of a stat option.
    float value2 = 0;
    float value3 = 0;

    // No rule reads these.
    int maxRein = 0;
    int require1 = 0;
    int require2 = 0;
};

}  // namespace crystalhold
