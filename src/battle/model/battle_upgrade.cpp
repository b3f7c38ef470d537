/*
 * Looks up the row of an upgrade and builds its title and description for display, both of which
 * need that row to exist.
 */
#include "battle/model/battle_upgrade.h"

#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

BattleUpgrade::BattleUpgrade(int upgradeId, int drawnLevel)
    : data(StaticDataManager::instance().GetUpgradeData(upgradeId)), level(drawnLevel) {}

std::string BattleUpgrade::GetTitle() const {
    switch (data->upgradeType) {
        case UpgradeType::Tower: return LocalizeDataManager::GetTowerName(data->towerId);
        case UpgradeType::Character: return LocalizeDataManager::GetLocalizeString("upgrade_character");
        case UpgradeType::Nexus: return LocalizeDataManager::GetLocalizeString("upgrade_nexus");
    }
    // Reached for a type outside the cases above, which gets an empty title.
    return {};
}

std::string BattleUpgrade::GetDesc() const {
    // Runs after the numbers are filled in, so a text that comes out as "5 %" is shown as "5%".
    return ReplaceAll(Format(data->desc(), prob(), value(), duration()), " %", "%");
}

}  // namespace crystalhold
