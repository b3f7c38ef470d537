/*
 * Holds the rules of a merge: which items may be picked, where they go, and when the picks
 * suffice. Everything hangs on the main item, whose grade selects a table row with the two
 * material counts. Toggle changes the picks; the places, the completeness and the list's filter
 * are worked out from them on demand. Materials are kept in picking order and assigned to places
 * anew on each call.
 */
#include "lobby/deck/merge/merge_selection.h"

#include <algorithm>

#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

const EquipGradeStaticData* MergeSelection::recipe() const {
    if (!_selectedEquip || _selectedEquip->grade >= EquipModel::maxGrade) return nullptr;
    const EquipGradeStaticData* row = StaticDataManager::instance().GetEquipGradeData(_selectedEquip->grade);
    // A row with a negative count is treated as missing, because Places uses the counts as a size
    // and an offset.
    return row != nullptr && row->require1 >= 0 && row->require2 >= 0 ? row : nullptr;
}

bool MergeSelection::IsSameType(const EquipModel& item) const {
    // Needs a main item, as does IsIdentical. Callers make sure of it by checking `canRise` first.
    return item.grade == _selectedEquip->grade && item.type() == _selectedEquip->type();
}

bool MergeSelection::IsIdentical(const EquipModel& item) const {
    return item.grade == _selectedEquip->grade && item.equipId == _selectedEquip->equipId;
}

bool MergeSelection::Toggle(const Item& item) {
    if (!_selectedEquip || item == _selectedEquip) {
        _selectedEquip = _selectedEquip ? nullptr : item;
        // Materials were chosen to match the main item's grade and kind, so they cannot outlast
        // it.
        _selectedMaterials.clear();
        return true;
    }
    // Tested before Accepts, so that a picked material can be dropped even when the places are
    // full.
    if (std::erase(_selectedMaterials, item) > 0) return true;
    if (!Accepts(*item)) return false;
    _selectedMaterials.push_back(item);
    return true;
}

bool MergeSelection::Accepts(const EquipModel& item) const {
    if (!canRise()) return false;

    // An identical item in a same-type place still counts as identical, so more may be accepted than there are places.
    const auto identical = std::ranges::count_if(_selectedMaterials, [this](const Item& m) { return IsIdentical(*m); });
    const auto others = std::ssize(_selectedMaterials) - identical;
    // With both counts at 1 and one identical item picked, a second identical one fails the first
    // test but passes the second, since `others` is still 0.
    return (IsIdentical(item) && identical < recipe()->require1) || (IsSameType(item) && others < recipe()->require2);
}

bool MergeSelection::Holds(const EquipModel& item) const {
    // Compares addresses, so another item with the same id and grade does not count as picked.
    return &item == _selectedEquip.get() || std::ranges::count(_selectedMaterials, &item, &Item::get) > 0;
}

bool MergeSelection::isComplete() const {
    return canRise() && std::ssize(_selectedMaterials) == recipe()->require1 + recipe()->require2;
}

std::vector<MergeSelection::Item> MergeSelection::Places() const {
    if (!canRise()) return {};

    std::vector<Item> places(static_cast<std::size_t>(recipe()->require1 + recipe()->require2));
    const auto sameTypeBegin = places.begin() + recipe()->require1;
    auto identical = places.begin();
    auto sameType = sameTypeBegin;
    for (const Item& material : _selectedMaterials) {
        // With counts 1 and 2, picking another item X and then identical A and B gives A, X, B: X
        // takes the first same-type place, A the identical one, and B overflows into the last.
        if (IsIdentical(*material) && identical != sameTypeBegin) {
            *identical++ = material;
        } else if (sameType != places.end()) {
            *sameType++ = material;
        }
    }
    return places;
}

std::function<bool(const EquipModel&)> MergeSelection::Filter() const {
    if (!canRise()) return nullptr;

    const std::vector<Item> places = Places();
    const auto sameTypeBegin = places.begin() + recipe()->require1;
    // When `require1` is 0 the range is empty, find returns its end, and no identical item is
    // asked for.
    const bool takesIdentical = std::find(places.begin(), sameTypeBegin, nullptr) != sameTypeBegin;
    const bool takesSameType = std::find(sameTypeBegin, places.end(), nullptr) != places.end();
    // Captures the selection by value, so the filter keeps its items alive and does not depend on
    // this object.
    return [*this, takesIdentical, takesSameType](const EquipModel& item) {
        return Holds(item) || (takesSameType && IsSameType(item)) || (takesIdentical && IsIdentical(item));
    };
}

}  // namespace crystalhold
