#pragma once

#include <string>

namespace crystalhold {

enum class MonsterSizeType { Small = 0, Middle = 1, Large = 2 };
enum class MonsterTargetType { OnlyNexus = 0, OnlyCharacter = 1, All = 2 };
enum class MonsterMoveType { Default = 0, IgnoreWall = 1 };
enum class MonsterAttackType { Near = 0, Range = 1 };

/// Only `Summon` has an effect.
enum class MonsterDeathSkill { None = -1, Summon = 0, Explosion = 1 };

/// A row of the table "Monster". Range and speed are in table units.
struct MonsterStatStaticData {
    int keyIndex = 0;
    int hp = 0;
    MonsterSizeType size = MonsterSizeType::Small;
    MonsterTargetType target = MonsterTargetType::OnlyNexus;
    MonsterMoveType move = MonsterMoveType::Default;
    MonsterAttackType attackType = MonsterAttackType::Near;
    int missile = -1;
    int attack = 1;
    float attackSpd = 1;  ///< Attacks a second.
    float attackRange = 1.5f;
    float speed = 0;
    MonsterDeathSkill deathSkill = MonsterDeathSkill::None;
    int value1 = -1;  ///< The monster that `Summon` calls.
    int value2 = -1;  ///< How many of them.
    int value3 = -1;  ///< No rule reads it.
    int score = 10;   ///< What spawning one takes from the wave's budget.
    int exp = 1;
    std::string resource;
};

/// A row of the table "Missile".
struct MissileStaticData {
    int keyIndex = 0;

    // No rule reads these.
    int type = 0;
    int aim = 0;
    int num = 0;
    int dmg = 0;

    float spd = 0;  ///< Table units a second.
    std::string resource;
};

/// A row of the table "Character", whose first row is the hero and whose second is the nexus.
struct CharacterStatStaticData {
    int keyIndex = 0;
    int hp = 0;
    int hpRegen = 0;
    float speed = 0;
};

}  // namespace crystalhold
