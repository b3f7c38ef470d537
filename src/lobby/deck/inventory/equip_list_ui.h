#pragma once

#include <compare>

#include "foundation/record/equip_model.h"
#include "lobby/deck/inventory/inventory_list_ui.h"

namespace crystalhold {

/// Every item that the player owns. A tile is named after its item's instance id, as in "Item12".
class EquipListUI : public InventoryListUI {
public:
    using Predicate = std::function<bool(const EquipModel&)>;
    using Comparison = std::strong_ordering (*)(const EquipModel&, const EquipModel&);

    /// The item that comes first is the lesser. No two items of a record are equal.
    static std::strong_ordering SortByGrade(const EquipModel& a, const EquipModel& b);
    static std::strong_ordering SortByLevel(const EquipModel& a, const EquipModel& b);
    Comparison GetComparison() const { return sortingType() == SortingType::Level ? SortByLevel : SortByGrade; }

    // For picking items. Both take effect at the next redraw, and null switches them off.

    /// The items that pass come first, and the others are shown blocked.
    void SetFilter(Predicate filter) { _filter = std::move(filter); }
    /// The items that pass carry a check mark.
    void SetCheck(Predicate condition) { _checkCondition = std::move(condition); }

    void OnEquipChanged();

private:
    void OnEnable() override;

    Predicate _filter;
    Predicate _checkCondition;
};

}  // namespace crystalhold
