/*
 * Runs the deck tab: it draws the loadout, switches and sorts the two lists below it, and decides
 * what a tap on a tile does. Changes of items or towers come in as events and lead to
 * OnDeckChanged, which redraws the loadout from the record. Adding a tower to a full deck goes
 * from the popup back to StartTowerSwap, and the next tap on a deck tile sends the swap. The
 * selected tower's id is the state that tells swap mode from normal taps.
 */
#include "lobby/deck/equip_panel_ui.h"

#include <algorithm>

#include "battle/model/stage_stat_calculator.h"
#include "engine/text/format.h"
#include "engine/ui/animator.h"
#include "engine/ui/graphics/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/record/user_play_model.h"
#include "foundation/startup/game_manager.h"
#include "lobby/deck/detail/item_info_popup_ui.h"
#include "lobby/deck/inventory/equip_list_ui.h"
#include "lobby/deck/inventory/tower_list_ui.h"
#include "lobby/deck/merge/merge_canvas.h"
#include "lobby/widgets/slot_ui.h"
#include "progression/controllers/character_controller.h"

namespace crystalhold {
namespace {

/// The place of something that the tables lack shows as empty.
template <class Model>
std::shared_ptr<Model> IfKnown(std::shared_ptr<Model> item) {
    return item && item->data() != nullptr ? item : nullptr;
}

}  // namespace

void EquipPanelUI::OnEnable() {
    Listen(EventNotification::OnEquipChanged(), [this] { OnDeckChanged(); });
    Listen(EventNotification::OnTowerChanged(), [this] { OnDeckChanged(); });
}

// Waits for the game's data before drawing, as the loadout is read from the record. The click
// handlers are attached last, so a tap on a tile does nothing through this panel before then.
Task<> EquipPanelUI::Init() {
    co_await GameManager::WaitForInit();
    OnDeckChanged();
    SetToggle();
    UpdateSortingState();

    const auto onClick = [this](SlotUI& slot) { OnClickInvenSlot(slot); };
    weaponSlot->SetClickEvent(onClick);
    bodySlot->SetClickEvent(onClick);
    for (SlotUI* slot : towerSlotList) slot->SetClickEvent(onClick);
    equipListUI->SetClickEvent(onClick);
    towerListUI->SetClickEvent(onClick);
}

void EquipPanelUI::OnActivate() {
    OnDeckChanged();
    SetToggle();
}

// An empty place and an item that the tables lack both arrive here as null. The slot is then drawn
// from null, the empty icon is shown, and the stat is calculated without the item. The weapon
// counts for the attack and the body for the health.
void EquipPanelUI::OnDeckChanged() {
    const UserPlayModel& user = UserPlayModel::main();
    const auto weapon = IfKnown(user.character.GetWeapon());
    const auto body = IfKnown(user.character.GetBody());
    weaponSlot->Init(weapon);
    bodySlot->Init(body);
    weaponEmtpyIcon->SetActive(!weapon);
    bodyEmptyIcon->SetActive(!body);
    for (int index = 0; index < std::ssize(towerSlotList); ++index) {
        towerSlotList[index]->Init(IfKnown(user.character.GetTower(index)));
    }

    attackText->SetText(ToText(StageStatCalculator::GetCharacterBaseAttack(weapon.get(), user.talentStat())));
    hpText->SetText(ToText(StageStatCalculator::GetCharacterBaseMaxHp(body.get(), user.talentStat())));
    // Swap mode ends at each redraw, since the places on offer may have changed.
    EndSwap();
    animator->Play("Event");
}

void EquipPanelUI::SetToggle() {
    equipListUI->object().SetActive(_isEquip);
    equipOnObj->SetActive(_isEquip);
    mergeObj->SetActive(_isEquip);
    towerListUI->object().SetActive(!_isEquip);
    towerOnObj->SetActive(!_isEquip);
}

void EquipPanelUI::OnClickInventoryType() {
    OnClickInventoryType(!_isEquip);
    AudioManager::Play(AudioManager::Clcik2);
}

void EquipPanelUI::OnClickInventoryType(bool isEquip) {
    _isEquip = isEquip;
    SetToggle();
}

void EquipPanelUI::OnClickSort() {
    // Both lists get the order, so that they agree after a switch, but it takes effect only at a
    // redraw. The visible list therefore needs one now.
    _sortingType = OtherSorting(_sortingType);
    equipListUI->SetSorting(_sortingType);
    towerListUI->SetSorting(_sortingType);

    // The other list redraws when it is next shown.
    if (_isEquip) {
        equipListUI->OnEquipChanged();
    } else {
        towerListUI->OnTowerChanged();
    }
    UpdateSortingState();
    AudioManager::Play(AudioManager::Clcik2);
}

void EquipPanelUI::UpdateSortingState() {
    sortText->SetText(SortCaption(_sortingType));
}

void EquipPanelUI::OnClickMerge() {
    MergeCanvas::Instance()->Init();
    AudioManager::Play(AudioManager::Clcik2);
}

// In swap mode a deck tile takes the waiting tower, and a tower tile from the list ends the mode
// and opens its popup as usual. An item's tile opens its popup and leaves the mode on. A tile with
// neither a tower nor an item opens nothing.
void EquipPanelUI::OnClickInvenSlot(SlotUI& slot) {
    if (_selectedTowerId) {
        // The place decides, not the tile's picture: this is also how a tower that the tables lack leaves the deck.
        if (const auto place = std::ranges::find(towerSlotList, &slot); place != towerSlotList.end()) {
            // The distance from the start of the list is the deck position, so the third tile
            // gives 2.
            SwapTower(*_selectedTowerId, static_cast<int>(place - towerSlotList.begin()));
            return;
        }
        if (slot.towerData()) EndSwap();
    }

    if (slot.towerData()) {
        ItemInfoPopupUI::instance()->Init(slot.towerData(), [this](int towerId) { StartTowerSwap(towerId); });
    } else if (slot.equipData()) {
        ItemInfoPopupUI::instance()->Init(slot.equipData());
    }
}

// The id, the marks on the deck tiles and the hint change together here, so they cannot disagree
// about whether swap mode is on.
void EquipPanelUI::SetSwap(std::optional<int> towerId) {
    _selectedTowerId = towerId;
    for (SlotUI* slot : towerSlotList) slot->SetSelectObject(towerId.has_value());
    swapHint->SetActive(towerId.has_value());
}

// This only sends the request. Swap mode lasts until the loadout is next redrawn or the mode is
// ended otherwise.
void EquipPanelUI::SwapTower(int towerId, int index) {
    StartTask(CharacterController::SwapTower(towerId, index));
}

}  // namespace crystalhold
