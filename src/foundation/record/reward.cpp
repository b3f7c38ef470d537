/*
 * Fills a reward from a tower or an item, and chooses its grade, icon and name. An attached model
 * takes precedence; without one, the type and the id decide.
 */
#include "foundation/record/reward.h"

#include <utility>

#include "foundation/assets/asset_loader.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/record/equip_model.h"
#include "foundation/record/tower_model.h"

namespace crystalhold {

// The delegated constructor reads the id before the body moves the pointer away, so `tower` must
// not be null.
Reward::Reward(std::shared_ptr<TowerModel> tower, int count) : Reward(PropertyType::Tower, tower->towerId, count) {
    towerData = std::move(tower);
}

Reward::Reward(std::shared_ptr<EquipModel> equip, int count) : Reward(PropertyType::Equip, equip->equipId, count) {
    equipData = std::move(equip);
}

int Reward::GetGrade() const {
    if (towerData) return towerData->rarity();
    return equipData ? equipData->grade : 0;
}

const Sprite* Reward::GetIcon() const {
    if (towerData) return AssetLoader::LoadTowerIcon(towerData->towerId);
    // A tower's id alone is enough for its icon. An item given by id alone gets the general icon
    // of its type.
    if (type == PropertyType::Tower) return AssetLoader::LoadTowerIcon(index);
    return equipData ? AssetLoader::LoadEquipIcon(equipData->equipId) : AssetLoader::LoadPropertyIcon(type);
}

// A tower or item given by id alone is named after its type.
std::string Reward::GetName() const {
    if (towerData) return towerData->name();
    return equipData ? equipData->name() : LocalizeDataManager::GetPropertyName(type);
}

}  // namespace crystalhold
