#pragma once

namespace crystalhold {

/// Options below 100 add up over the opened talents. Of each special one, from 100, only the first opened counts.
enum class TalentOption {
    CharacterAttackRate = 0,
    CharacterHp = 1,
    CharacterHpRegen = 2,
    TowerAttackRate = 3,
    NexusHp = 4,
    NexusHpRegen = 5,
    CharacterAttackSpeed = 6,
    TowerAttackSpeed = 7,
    CharacterDmgRedue = 8,
    TowerDmg = 9,
    DotDmgRate = 10,
    DebufDurationRate = 11,
    WallTowerAttackRate = 12,
    FloorTowerAttackRate = 13,

    StartUpgradeOneMore = 100,
    MonsterHpDown = 101,
    GameSpeed = 102,
    UpgradeReroll = 103,
    MonsterExpUp = 104,
    StageRewardUp = 105,
    EquipStatAbilityUp = 106,
    EnergyUp = 107,
    KillMonsterGold = 108,
    EquipMainStatUp = 109,
    DropGainRangeUp = 110,
    TowerAttackUp_special = 111,
    HpRecoverLevelUp = 112,
    InvinsibleDeath = 113,
    UpgradeSelectionUp = 114,
};

/// A row of the table "Talent": one place of the talent grid.
struct TalentStaticData {
    int keyIndex = 0;  ///< row x 5 + col.
    TalentOption optionId = TalentOption::CharacterAttackRate;
    int row = 0;
    int col = 0;
    float value = 0;
    int cost = 0;   ///< Talent coins for a main talent, gold for any other.
    int level = 0;  ///< No rule reads it.

    /// A main talent has a special option, and can be returned.
    bool isMain() const { return optionId >= TalentOption::StartUpgradeOneMore; }
};

}  // namespace crystalhold
