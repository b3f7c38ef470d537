/*
 * Rebuilds the tiles of the tower list from the player's record each time a tower change is
 * announced. The chosen comparison orders the towers first, then tiles are reserved and filled by
 * index.
 */
#include "lobby/deck/inventory/tower_list_ui.h"

#include "engine/text/format.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/record/user_play_model.h"
#include "lobby/widgets/slot_ui.h"

namespace crystalhold {

std::strong_ordering TowerListUI::SortByGrade(const TowerModel& a, const TowerModel& b) {
    // The rarities are compared with the operands swapped, so the rarer tower comes first: 3
    // against 1 evaluates 1 <=> 3, which is less. Equal rarities fall back to ascending ids.
    return a.rarity() != b.rarity() ? b.rarity() <=> a.rarity() : a.towerId <=> b.towerId;
}

std::strong_ordering TowerListUI::SortByLevel(const TowerModel& a, const TowerModel& b) {
    return a.level != b.level ? b.level <=> a.level : SortByGrade(a, b);
}

void TowerListUI::OnEnable() {
    Follow(EventNotification::OnTowerChanged(), [this] { OnTowerChanged(); });
}

void TowerListUI::OnTowerChanged() {
    const auto towers = SortKnown(UserPlayModel::main().towerList, GetComparison());
    Reserve(towers.size());
    for (std::size_t index = 0; index < towers.size(); ++index) {
        slotList[index]->Init(towers[index]);
        slotList[index]->object().SetName(Format("Tower{0}", towers[index]->towerId));
    }
}

}  // namespace crystalhold
