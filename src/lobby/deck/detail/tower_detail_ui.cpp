/*
 * Fills the tower view from its model and turns its buttons into requests. Init stores the model
 * and Redraw derives everything shown from it and the player's record, so Init has to come before
 * any redraw. The button handlers do nothing without a model, and pass their requests to
 * ChangeLoadout or LevelUp. A tap on an upgrade slot arrives through the event bound in Awake and
 * stays local.
 */
#include "lobby/deck/detail/tower_detail_ui.h"

#include "engine/text/format.h"
#include "engine/ui/graphics/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/record/user_play_model.h"
#include "foundation/tables/static_data_manager.h"
#include "lobby/deck/detail/item_info_popup_ui.h"
#include "lobby/deck/detail/tower_upgrade_slot_ui.h"
#include "lobby/widgets/slot_ui.h"
#include "progression/controllers/character_controller.h"
#include "progression/controllers/tower_controller.h"

namespace crystalhold {
namespace {

/// An attack below this is no damage, but the fraction by which the tower strengthens others.
constexpr float leastDamage = 10;

// An attack of 25 is written as a whole number, while 0.15 becomes 15 percent. Zero is tested
// separately, as it would otherwise count as a fraction.
std::string AttackText(float attack) {
    return ToText(attack, attack >= leastDamage || attack == 0 ? "F0" : "P0");
}

}  // namespace

void TowerDetailUI::Awake() {
    // Only slots already in the list are bound, so it must be filled before this runs.
    for (TowerUpgradeSlotUI* slot : upgradeList) {
        slot->onClick.Bind([this](const std::string& value, int index) { OnClickUgpradeInfo(value, index); });
    }
}

void TowerDetailUI::Init(std::shared_ptr<TowerModel> tower) {
    _towerModel = std::move(tower);
    Redraw();
}

void TowerDetailUI::Redraw() {
    const UserPlayModel& user = UserPlayModel::main();
    const TowerModel& tower = *_towerModel;
    equipSlot->Init(_towerModel);
    // An open bubble may explain an upgrade of the tower shown before.
    upgradeInfoPanel->SetActive(false);
    attackStatText->SetText(AttackText(tower.attack()));

    // Null means that no further level exists. The caption for the top level then appears, and
    // both prices are passed as 0.
    const TowerGradeStaticData* step = StaticDataManager::instance().GetTowerGradeData(tower.rarity(), tower.level);
    topLevelObj->SetActive(step == nullptr);
    ShowCost(*requireGoldRoot, *requireGoldText, user.gold, step != nullptr ? step->cost : 0);
    ShowCost(*requireCardRoot, *requireCardText, tower.cardCount, step != nullptr ? step->requireCard : 0);

    for (int index = 0; index < std::ssize(upgradeList); ++index) upgradeList[index]->Init(tower, index);
    ShowGrade(tower.rarity());
    ShowEquipped(user.character.IsEqiuppedTower(tower.towerId));
}

void TowerDetailUI::OnClickUgpradeInfo(const std::string& value, int index) {
    upgradeText->SetText(value);
    // An empty slot raises an empty text, so tapping it closes a bubble left open by another slot.
    upgradeInfoPanel->SetActive(!value.empty());
    upgradeInfoPanel->transform().SetPosition(upgradeList[index]->transform().position());
    AudioManager::Play(AudioManager::Clcik2);
}

void TowerDetailUI::OnClickEquip() {
    if (!_towerModel) return;
    if (std::ssize(UserPlayModel::main().character.towers) < CharacterModel::deckSize) {
        ChangeLoadout(CharacterController::EquipTower(_towerModel->towerId));
        return;
    }
    // With no free place, the listener gets the id and the popup closes, so that the player can
    // choose a place in the deck behind it.
    if (_onClickChange) _onClickChange(_towerModel->towerId);
    ItemInfoPopupUI::instance()->Close();
}

void TowerDetailUI::OnClickUnequip() {
    if (_towerModel) ChangeLoadout(CharacterController::UnequipTower(_towerModel->towerId));
}

void TowerDetailUI::OnClickUpgrade() {
    if (_towerModel) LevelUp(TowerController::LevelUpTower(_towerModel->towerId));
}

void TowerDetailUI::OnClickUpgradeAll() {
    if (_towerModel) LevelUp(TowerController::LevelUpMaxTower(_towerModel->towerId));
}

}  // namespace crystalhold
