/*
 * Supplies what the inventory lists share: following the record, keeping enough tiles, and passing
 * on taps.
 */
#include "lobby/deck/inventory/inventory_list_ui.h"

#include "foundation/startup/game_manager.h"
#include "lobby/widgets/slot_ui.h"

namespace crystalhold {
namespace {

// The action is taken by value, because the wait can outlast the caller's reference.
Task<> OnceLoaded(std::function<void()> action) {
    if (!GameManager::init()) co_await GameManager::WaitForInit();
    action();
}

}  // namespace

void InventoryListUI::Follow(Event<>& changed, const std::function<void()>& redraw) {
    Listen(changed, redraw);
    StartRoutine(OnceLoaded(redraw));
}

void InventoryListUI::Reserve(std::size_t count) {
    while (slotList.size() < count) {
        SlotUI& slot = slotTemplate();
        // The handler goes through the list, so a click event set later also reaches tiles that
        // already exist.
        slot.SetClickEvent([this](SlotUI& clicked) { OnClickSlot(clicked); });
        slotList.push_back(&slot);
    }
    for (std::size_t index = count; index < slotList.size(); ++index) slotList[index]->object().SetActive(false);
}

void InventoryListUI::OnClickSlot(SlotUI& slot) const {
    if (_onClick) _onClick(slot);
}

}  // namespace crystalhold
