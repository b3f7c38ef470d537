/*
 * Draws one upgrade of a tower and prepares the text that a tap on it will raise.
 */
#include "lobby/deck/detail/tower_upgrade_slot_ui.h"

#include "battle/model/constants.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/record/tower_model.h"
#include "lobby/widgets/slot_ui.h"

namespace crystalhold {
namespace {

// The pattern can place the chance as {0}, the value as {1} and the duration as {2}. The
// replacement comes after formatting, so that it also catches a space that a percent format puts
// in, as in "25 %".
std::string Explain(const UpgradeStaticData& upgrade) {
    const std::string pattern = LocalizeDataManager::GetUpgradeDesc(upgrade.keyIndex);
    return ReplaceAll(Format(pattern, upgrade.prob, upgrade.value, upgrade.duration), " %", "%");
}

}  // namespace

void TowerUpgradeSlotUI::Init(const TowerModel& tower, int id) {
    _id = id;
    const int unlockLevel = Constants::towerUpgradeLevel.at(id);
    levelText->SetText(Format("Lv. {0}", unlockLevel));
    // The unlocking level itself counts as unlocked: if it is 10, a tower of level 9 shows the
    // lock and one of level 10 does not.
    lockedImage->SetActive(tower.level < unlockLevel);

    // The lookup uses the slot's level, not the tower's, so a locked upgrade can already be seen
    // and explained.
    const UpgradeStaticData* upgrade = tower.GetUpgradeData(unlockLevel);
    background->sprite =
        AssetLoader::LoadGradeUI(upgrade != nullptr ? static_cast<int>(upgrade->grade) : SlotUI::emptyGrade);
    icon->sprite = upgrade != nullptr ? AssetLoader::LoadUpgradeIcon(upgrade->icon) : nullptr;
    _upgradeInfo = upgrade != nullptr ? Explain(*upgrade) : std::string();
}

}  // namespace crystalhold
