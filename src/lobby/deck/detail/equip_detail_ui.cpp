/*
 * Fills the popup's view of one piece of equipment and sends its four requests by instance id.
 * `Init` stores the shared model and draws it; after a request the base class calls `Redraw`,
 * which reads the model, the loadout and the player's gold and scrolls afresh.
 */
#include "lobby/deck/detail/equip_detail_ui.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/record/equip_utils.h"
#include "foundation/record/user_play_model.h"
#include "lobby/widgets/slot_ui.h"
#include "progression/controllers/character_controller.h"
#include "progression/controllers/equip_controller.h"

namespace crystalhold {
namespace {

constexpr Color lockedColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// `equip` must not be null, since `Redraw` dereferences it at once. The click handlers do check,
// as they can run before the first `Init`.
void EquipDetailUI::Init(std::shared_ptr<EquipModel> equip) {
    _equipModel = std::move(equip);
    Redraw();
}

void EquipDetailUI::Redraw() {
    const UserPlayModel& user = UserPlayModel::main();
    const EquipModel& equip = *_equipModel;
    equipSlot->Init(_equipModel);
    mainStatIcon->sprite = equip.GetsStatIcon();
    for (int tier = 0; tier < std::ssize(upgradeTextList); ++tier) {
        // Grade 2 opens tiers 0, 1 and 2; from tier 3 on the text is grey and the lock shows.
        const bool locked = equip.grade < tier;
        upgradeTextList[tier]->SetText(equip.GetEquipOptionText(tier));
        upgradeTextList[tier]->color = locked ? lockedColor : colors::white;
        upgradeIconList[tier]->SetActive(locked);
    }
    ShowGrade(equip.grade);
    ShowEquipped(user.character.IsEquippedItemByInstanceId(equip.instanceId));
    // A negative price means that there is no next level. `ShowCost` hides the gold box for it,
    // which leaves the place to `topLevelObj`.
    const int gold = EquipUtils::GetCostGold(equip);
    topLevelObj->SetActive(gold < 0);
    ShowCost(*requireGoldRoot, *requireGoldText, user.gold, gold);
    ShowCost(*requireScrollRoot, *requireScrollText, user.scroll, EquipUtils::GetCostScroll(equip));
}

void EquipDetailUI::OnClickEquip() {
    if (_equipModel) ChangeLoadout(CharacterController::EquipItem(_equipModel->instanceId));
}

void EquipDetailUI::OnClickUnequip() {
    if (_equipModel) ChangeLoadout(CharacterController::UnequipItem(_equipModel->instanceId));
}

void EquipDetailUI::OnClickUpgrade() {
    if (_equipModel) LevelUp(EquipController::LevelUpEquip(_equipModel->instanceId));
}

void EquipDetailUI::OnClickUpgradeAll() {
    if (_equipModel) LevelUp(EquipController::LevelUpMaxEquip(_equipModel->instanceId));
}

}  // namespace crystalhold
