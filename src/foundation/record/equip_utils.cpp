/*
 * Prices an item's next level from the table band that covers it.
 */
#include "foundation/record/equip_utils.h"

#include "engine/math/scalar.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

int EquipUtils::GetCostGold(const EquipModel& equip) {
    const auto* band = StaticDataManager::instance().GetEquipGradeDataByReinLevel(SaturatingAdd(equip.level, 1));
    if (band == nullptr || equip.grade < band->grade) return -1;
    // A band with cost 100, increase 10 and prevMaxRein 10 charges 120 at level 12. The 64-bit
    // level keeps the sum from overflowing before it saturates.
    return SaturateToInt(band->cost + band->increase * (std::int64_t{equip.level} - band->prevMaxRein));
}

}  // namespace crystalhold
