#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/record/equip_model.h"

namespace crystalhold {

/// What the player has picked for a merge: the item to raise, and the materials to give up for it. The item's grade
/// asks for so many identical materials, and for so many more of the same type and grade.
class MergeSelection {
public:
    using Item = std::shared_ptr<EquipModel>;

    /// Null until one is picked.
    const Item& mainItem() const { return _selectedEquip; }

    /// Picks the item, or drops it when it was picked; the materials go with the main item. False when it is of no use.
    bool Toggle(const Item& item);
    bool Holds(const EquipModel& item) const;

    /// Whether there is a main item, and a grade that it can be raised to.
    bool canRise() const { return recipe() != nullptr; }
    bool isComplete() const;

    /// The material in each place, or null: first the identical ones, then those of the same type.
    std::vector<Item> Places() const;

    /// For the list: passes what is picked and what fits a free place. Null, to pass everything, unless `canRise`.
    /// It describes the selection as it is now.
    std::function<bool(const EquipModel&)> Filter() const;

private:
    const EquipGradeStaticData* recipe() const;
    bool IsSameType(const EquipModel& item) const;
    bool IsIdentical(const EquipModel& item) const;
    bool Accepts(const EquipModel& item) const;

    Item _selectedEquip;
    std::vector<Item> _selectedMaterials;  ///< In the order of picking.
};

}  // namespace crystalhold
