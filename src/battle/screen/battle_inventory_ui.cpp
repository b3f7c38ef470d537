/*
 * Links the player's tower inventory to the row of slots. UpdateData copies the items into the
 * slots in order, and the effect and the tutorial finger then look at what the slots hold, so both
 * need up-to-date slots. Presses come back from the slots and start a preview on the stage, which
 * Initialize must have set.
 */
#include "battle/screen/battle_inventory_ui.h"

#include <algorithm>

#include "battle/model/battle_player.h"
#include "battle/screen/battle_inventory_slot.h"
#include "battle/screen/tutorial_finger.h"
#include "battle/stage/stage_manager.h"

namespace crystalhold {

void BattleInventoryUI::Initialize(StageManager& stageMgr) {
    _stageMgr = &stageMgr;
    for (BattleInventorySlot* slot : slots) slot->Initialize(*this);
}

void BattleInventoryUI::UpdateData(const BattlePlayer& player) const {
    const std::vector<BattleTowerItem>& items = player.inventory.towerItemList;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Slots past the end of the list get no item and hide; items past the last slot are not
        // shown.
        slots[i]->SetData(i < items.size() ? std::optional(items[i]) : std::nullopt);
    }
}

void BattleInventoryUI::PlayGainTowerEffect(int towerId) const {
    for (const BattleInventorySlot* slot : slots) {
        // Matches by tower id, so a tower that has no slot gets no flash.
        if (const auto& item = slot->data(); item && item->towerId == towerId) slot->PlayGainTowerEffect();
    }
}

void BattleInventoryUI::SetTutorial(bool on) const {
    const auto slot = std::ranges::find_if(slots, &BattleInventorySlot::hasTowerToPlace);
    // Without a waiting tower the iterator is the end and must not be followed, so the finger is
    // hidden even when `on` is true.
    const bool shown = on && slot != slots.end();
    if (shown) tutorialFinger->transform().SetPosition((*slot)->transform().position());
    tutorialFinger->object().SetActive(shown);
}

void BattleInventoryUI::OnClickItem(const BattleTowerItem& item) const {
    _stageMgr->StartPreviewTower(item);
}

void BattleInventoryUI::StartDrag(const BattleTowerItem& item) const {
    _stageMgr->StartPreviewTower(item);
}

}  // namespace crystalhold
