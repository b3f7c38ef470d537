/*
 * Fills the grid of owned items: known items are sorted, split by the filter, and drawn into
 * reused tiles. It runs when the list is enabled with a loaded record, at each item change, and
 * when a caller asks for it after changing the order.
 */
#include "lobby/deck/inventory/equip_list_ui.h"

#include <tuple>

#include "engine/text/format.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/record/user_play_model.h"
#include "lobby/widgets/slot_ui.h"

namespace crystalhold {

// With grades 5 and 3, the tuples start with 3 and 5, so the item of grade 5 is the lesser and
// comes first. The instance id at the end separates copies of the same item.
std::strong_ordering EquipListUI::SortByGrade(const EquipModel& a, const EquipModel& b) {
    // The keys that descend have changed sides.
    return std::tuple(b.grade, a.type(), b.level, a.equipId, a.instanceId) <=>
           std::tuple(a.grade, b.type(), a.level, b.equipId, b.instanceId);
}

std::strong_ordering EquipListUI::SortByLevel(const EquipModel& a, const EquipModel& b) {
    return a.level != b.level ? b.level <=> a.level : SortByGrade(a, b);
}

void EquipListUI::OnEnable() {
    Follow(EventNotification::OnEquipChanged(), [this] { OnEquipChanged(); });
}

void EquipListUI::OnEquipChanged() {
    const auto passes = [this](const auto& item) { return !_filter || _filter(*item); };
    const auto sorted = SortKnown(UserPlayModel::main().equipList, GetComparison());
    std::vector<std::shared_ptr<EquipModel>> items;
    // Two passes over the sorted items keep the order within each group. Without a filter
    // everything passes and the second adds nothing.
    std::ranges::copy_if(sorted, std::back_inserter(items), passes);
    std::ranges::remove_copy_if(sorted, std::back_inserter(items), passes);

    Reserve(items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        const auto& item = items[index];
        SlotUI& slot = *slotList[index];
        slot.Init(item);
        slot.object().SetName(Format("Item{0}", item->instanceId));
        slot.SetBlock(!passes(item));
        if (_checkCondition) slot.SetCheck(_checkCondition(*item));
    }
}

}  // namespace crystalhold
