#pragma once

#include <compare>

#include "foundation/record/tower_model.h"
#include "lobby/deck/inventory/inventory_list_ui.h"

namespace crystalhold {

/// Every tower that the player owns. A tile is named after its tower's id, as in "Tower7".
class TowerListUI : public InventoryListUI {
public:
    using Comparison = std::strong_ordering (*)(const TowerModel&, const TowerModel&);

    /// The tower that comes first is the lesser. No two towers of a record are equal.
    static std::strong_ordering SortByGrade(const TowerModel& a, const TowerModel& b);
    static std::strong_ordering SortByLevel(const TowerModel& a, const TowerModel& b);
    Comparison GetComparison() const { return sortingType() == SortingType::Level ? SortByLevel : SortByGrade; }

    void OnTowerChanged();

private:
    void OnEnable() override;
};

}  // namespace crystalhold
