#pragma once

#include "foundation/record/equip_model.h"

namespace crystalhold {

/// The price of an item's next level, shared by the lobby that shows it and the service that charges it.
class EquipUtils {
public:
    /// -1 when the next level belongs to a higher grade, or to none.
    static int GetCostGold(const EquipModel& equip);
    static int GetCostScroll(const EquipModel& equip) { return equip.level / 2; }
};

}  // namespace crystalhold
