/*
 * Resolves the ids that a loadout stores into the items and towers of the main player record, and
 * edits the item slots.
 */
#include "foundation/record/character_model.h"

#include <algorithm>

#include "foundation/record/user_play_model.h"

namespace crystalhold {

std::shared_ptr<EquipModel> CharacterModel::GetWeapon() const {
    return UserPlayModel::main().GetEquipByInstanceId(weaponInstanceId);
}

std::shared_ptr<EquipModel> CharacterModel::GetBody() const {
    return UserPlayModel::main().GetEquipByInstanceId(armorInstanceId);
}

// The deck may hold fewer towers than `deckSize`, so the index is checked against the list itself.
std::shared_ptr<TowerModel> CharacterModel::GetTower(int index) const {
    if (index < 0 || index >= std::ssize(towers)) return nullptr;
    return UserPlayModel::main().GetTowerById(towers[index]);
}

bool CharacterModel::IsEqiuppedTower(int towerId) const {
    return std::ranges::find(towers, towerId) != towers.end();
}

bool CharacterModel::TakeOff(int instanceId) {
    // Without this check, an id that is in neither slot would fall through to the armour below and
    // empty it.
    if (!IsEquippedItemByInstanceId(instanceId)) return false;
    (instanceId == weaponInstanceId ? weaponInstanceId : armorInstanceId) = emptySlot;
    return true;
}

}  // namespace crystalhold
