#pragma once

#include "progression/services/local_service_base.h"

namespace crystalhold {

/// The rules of the loadout. Every failure is silent.
class CharacterService : public LocalServiceBase {
public:
    static ResponseBase EquipItem(UserPlayModel& user, int instanceId);
    static ResponseBase UnequipItem(UserPlayModel& user, int instanceId);
    static ResponseBase EquipTower(UserPlayModel& user, int towerId);
    static ResponseBase UnequipTower(UserPlayModel& user, int towerId);
    static ResponseBase SwapTower(UserPlayModel& user, int towerId, int index);
};

}  // namespace crystalhold
