/*
 * Answers questions about an owned tower by looking up its id, and where needed its level, in the
 * static tables on every call. Nothing is cached, so a change of `level` shows in the next call.
 * Without a row for the id, rarity, attack and attack speed come out as 0.
 */
#include "foundation/record/tower_model.h"

#include <cmath>

#include "foundation/localisation/localize_data_manager.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

const TowerStaticData* TowerModel::data() const {
    return StaticDataManager::instance().GetTowerData(towerId);
}

int TowerModel::rarity() const {
    const TowerStaticData* row = data();
    return row != nullptr ? row->rarity : 0;
}

int TowerModel::maxCount() const {
    const TowerGradeStaticData* step = StaticDataManager::instance().GetTowerGradeData(rarity(), level);
    // No step for this rarity and level is taken as the top level, not as an error.
    return step != nullptr ? step->requireCard : topLevelCount;
}

std::string TowerModel::name() const {
    return LocalizeDataManager::GetTowerName(towerId);
}

std::string TowerModel::desc() const {
    return LocalizeDataManager::GetTowerDesc(towerId);
}

float TowerModel::attack() const {
    const TowerStaticData* row = data();
    if (row == nullptr) return 0;
    const float growth = StaticDataManager::instance().GetEtcValue(EtcDataName::increase_tower);
    // Growth compounds from level 1, where the exponent is 0: a base of 100 with a growth of 0.1
    // gives 100 * 1.1 * 1.1 = 121 at level 3.
    return row->attack * std::pow(1 + growth, static_cast<float>(level) - 1);
}

float TowerModel::attackSpeed() const {
    const TowerStaticData* row = data();
    return row != nullptr ? row->attack_speed : 0;
}

const UpgradeStaticData* TowerModel::GetUpgradeData(int unlockLevel) const {
    for (const UpgradeStaticData& upgrade : StaticDataManager::instance().GetUpgradeDataList()) {
        if (upgrade.towerId == towerId && upgrade.unlockLevel == unlockLevel) return &upgrade;
    }
    return nullptr;
}

}  // namespace crystalhold
