#pragma once

#include <string>

namespace crystalhold {

enum class UpgradeType { Tower = 0, Character = 1, Nexus = 2 };

/// The spreadsheet holds these by name, so their spelling is part of its format.
enum class UpgradeAbilityType {
    Custom = -1,  ///< The `UpgradeCustomAbility` whose number is the row's id.
    AddTower = 0,
    Attack = 1,
    AttackSpeed = 2,
    CharcterAttack = 3,
    CharcterAttackSpped = 4,
    CharcterHp = 5,
    CharcterHpRegen = 6,
    NexusHp = 7,
    NexusHpRegen = 8,
};

/// A row of the table "TowerUpgrade": one card of the battle's level-up choice.
struct UpgradeStaticData {
    int keyIndex = 0;
    int icon = 0;
    UpgradeType upgradeType = UpgradeType::Tower;
    UpgradeAbilityType ability = UpgradeAbilityType::AddTower;
    int towerId = -1;
    int grade = 0;
    int unlockLevel = 0;    ///< The tower level from which it is offered.
    int isRepeatable = -1;  ///< Not offered once it is held more often than this; -1 for no limit.
    int preUpgrade = -1;    ///< The upgrade that must be held first.
    float prob = 0;
    float valueMin = -1;  ///< Unless negative, the value is drawn between this and `value`.
    float value = 0;
    float duration = 0;     ///< Seconds.
    std::string innerDesc;  ///< Stands in for a missing translation.

    /// A pattern whose places are {0} `prob`, {1} the value and {2} `duration`.
    std::string desc() const;
};

}  // namespace crystalhold
