#pragma once

#include "progression/pipeline/controller_base.h"

namespace crystalhold {

/// The requests that change the loadout. A success raises the equipment or the tower event; a failure is silent.
class CharacterController : public ControllerBase {
public:
    static Task<> EquipItem(int instanceId);
    static Task<> UnequipItem(int instanceId);

    /// Adds the tower at the end of a deck that is not full.
    static Task<> EquipTower(int towerId);
    static Task<> UnequipTower(int towerId);

    /// Puts a tower from outside the deck in the place of the one at `index`.
    static Task<> SwapTower(int towerId, int index);
};

}  // namespace crystalhold
