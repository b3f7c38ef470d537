#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "lobby/deck/inventory/sorting_type.h"

namespace crystalhold {

class SlotUI;

/// A grid of tiles over a list of the client copy. While it is enabled it follows the record, from the moment that is
/// loaded. Tiles are made as they are needed and reused; the surplus stays hidden.
class InventoryListUI : public Component {
public:
    using ClickHandler = std::function<void(SlotUI&)>;

    /// Adds one more tile to the grid.
    std::function<SlotUI&()> slotTemplate;
    std::vector<SlotUI*> slotList;

    /// Takes effect at the next redraw.
    void SetSorting(SortingType type) { _sortingType = type; }
    void SetClickEvent(ClickHandler onClick) { _onClick = std::move(onClick); }

protected:
    SortingType sortingType() const { return _sortingType; }

    /// For `OnEnable`: runs `redraw` as soon as there is a record, and whenever `changed` is raised.
    void Follow(Event<>& changed, const std::function<void()>& redraw);

    /// Makes sure of `count` tiles, which the caller draws, and hides the others.
    void Reserve(std::size_t count);

    /// A saved item that the tables lack stays in the record, but has nothing to show.
    template <class Model, class Comparison>
    static std::vector<std::shared_ptr<Model>> SortKnown(const std::vector<std::shared_ptr<Model>>& owned,
                                                         Comparison comparison) {
        std::vector<std::shared_ptr<Model>> known;
        std::ranges::copy_if(owned, std::back_inserter(known),
                             [](const auto& item) { return item->data() != nullptr; });
        std::ranges::sort(known, [comparison](const auto& a, const auto& b) { return std::is_lt(comparison(*a, *b)); });
        return known;
    }

private:
    void OnClickSlot(SlotUI& slot) const;

    SortingType _sortingType = SortingType::Grade;
    ClickHandler _onClick;
};

}  // namespace crystalhold
