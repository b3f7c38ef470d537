/*
 * Finds an upgrade's description by its row id, or the table's own text if that is empty.
 */
#include "foundation/tables/upgrade_data.h"

#include "foundation/localisation/localize_data_manager.h"

namespace crystalhold {

std::string UpgradeStaticData::desc() const {
    const std::string text = LocalizeDataManager::GetUpgradeDesc(keyIndex);
    return text.empty() ? innerDesc : text;
}

}  // namespace crystalhold
