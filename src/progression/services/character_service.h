#pragma once

#include "progression/services/local_service_base.h"

namespace crystalhold {

/// The rules of the loadout. Every failure is silent.
class CharacterService : public LocalServiceBase {
public:
    // The answers of the item slots and of the deck. They carry nothing of their own.
    struct EquipItemResponse : ResponseBase {};
    struct EquipTowerResponse : ResponseBase {};

    static EquipItemResponse EquipItem(UserPlayModel& user, int instanceId);
    static EquipItemResponse UnequipItem(UserPlayModel& user, int instanceId);
    static EquipTowerResponse EquipTower(UserPlayModel& user, int towerId);
    static EquipTowerResponse UnequipTower(UserPlayModel& user, int towerId);
    static EquipTowerResponse SwapTower(UserPlayModel& user, int towerId, int index);
};

}  // namespace crystalhold
