/*
 * Gathers moved colliders layer by layer and brings a layer's entries up to date only when a
 * search reaches it. A small layer is tested from end to end; a large one also files its slot
 * numbers under cells, or in a loose list for shapes that fit none. Entries stay packed because
 * the last one fills any gap, so `_slot`, the lists and the array have to change together.
 */
#include "engine/physics/collider_index.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace crystalhold {
namespace {

constexpr int none = -1;

void Test(const Shape& shape, const Shape& other, Collider* collider, std::vector<Collider*>& found) {
    if (shape.Overlaps(other)) found.push_back(collider);
}

// `from` must be in the list, as the result of the search is used unchecked.
void Replace(std::vector<std::uint32_t>& places, std::uint32_t from, std::uint32_t to) {
    *std::ranges::find(places, from) = to;
}

}  // namespace

void ColliderIndex::NoteMoved(Collider& collider) {
    // One listing is enough for several moves, since `CatchUp` asks for the shape only when it
    // gets there.
    if (collider._placeAmongMoved != none) return;
    std::vector<Collider*>& moved = _layers[collider._layer].moved;
    collider._placeAmongMoved = static_cast<int>(moved.size());
    moved.push_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
    Layer& layer = _layers[collider._layer];
    if (collider._slot != none) {
        const auto slot = static_cast<std::uint32_t>(collider._slot);
        const auto last = static_cast<std::uint32_t>(layer.entries.size() - 1);
        // The lists change while both entries still hold their own cells, which the copy below
        // overwrites. Removing slot 1 of 5 takes 1 out of its list, turns 4 into 1 in the last
        // entry's list, and then moves entry 4 to place 1.
        if (layer.sorted) Unplace(layer, slot);
        if (slot != last) {
            if (layer.sorted) Renumber(layer, last, slot);
            layer.entries[slot] = layer.entries[last];
            layer.entries[slot].collider->_slot = static_cast<int>(slot);
        }
        layer.entries.pop_back();
        if (layer.sorted && layer.entries.size() < unsortedBelow) Unsort(layer);
    }
    if (const int place = collider._placeAmongMoved; place != none) {
        layer.moved[place] = layer.moved.back();
        layer.moved[place]->_placeAmongMoved = place;
        layer.moved.pop_back();
    }
    // This has to follow the swap above, which gives the collider its old place again when it was
    // itself the last in `moved`.
    collider._slot = collider._placeAmongMoved = none;
}

void ColliderIndex::Search(const Shape& shape, LayerMask mask, std::vector<Collider*>& found) {
    found.clear();
    // Each turn takes the lowest set bit and clears it: the mask 0b1010 searches layer 1, then
    // layer 3.
    for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
        Layer& layer = _layers[std::countr_zero(rest)];
        CatchUp(layer);
        Gather(layer, shape, found);
    }
}

void ColliderIndex::CatchUp(Layer& layer) {
    // The colliders, then their transforms, are fetched from memory a few turns ahead, as in a roster's visit.
    constexpr std::size_t ahead = 4;
    for (std::size_t i = 0, count = layer.moved.size(); i < count; ++i) {
        if (i + 2 * ahead < count) __builtin_prefetch(layer.moved[i + 2 * ahead]);
        if (i + ahead < count) __builtin_prefetch(&layer.moved[i + ahead]->transform());
        Collider* collider = layer.moved[i];
        collider->_placeAmongMoved = none;
        const Shape& shape = collider->shape();

        if (collider->_slot == none) {
            const auto slot = static_cast<std::uint32_t>(layer.entries.size());
            collider->_slot = static_cast<int>(slot);
            layer.entries.push_back({shape, collider, noCell});
            if (layer.sorted) Place(layer, slot);
            continue;
        }
        const auto slot = static_cast<std::uint32_t>(collider->_slot);
        Entry& entry = layer.entries[slot];
        entry.shape = shape;
        if (!layer.sorted) continue;
        // The entry keeps its old cell until `Place` writes the new one, so `Unplace` still looks
        // in the right list.
        if (const std::uint32_t cell = CellOf(shape); cell != entry.cell) {
            Unplace(layer, slot);
            Place(layer, slot);
        } else if (cell != noCell) {
            // A collider can grow without leaving its cell, and a search that widened by the old
            // reach could miss it.
            const Vec2 reach = shape.reach();
            layer.cellReach = std::max({layer.cellReach, reach.x, reach.y});
        }
    }
    layer.moved.clear();
    // Sorting waits until every move is in. A flat layer of 90 that gains 10 stays flat through
    // the loop, then places all 100 once.
    if (!layer.sorted && layer.entries.size() >= sortedFrom) Sort(layer);
}

std::uint32_t ColliderIndex::CellOf(const Shape& shape) {
    const Vec2 reach = shape.reach();
    // Written so that a shape that is not a number lands among the loose ones too.
    if (!(reach.x <= cellSize && reach.y <= cellSize)) return noCell;
    // The shift makes cell numbers start at 0: a centre at (0.5, -1.2) floors to (0, -2), becomes
    // column 32 and row 30, and gives cell 30 * 64 + 32 = 1952.
    const Vec2 cell = glm::floor(shape.center / cellSize) + static_cast<float>(cellsHalfSide);
    const auto within = [](float at) { return at >= 0 && at < static_cast<float>(cellsPerSide); };
    if (!within(cell.x) || !within(cell.y)) return noCell;
    return static_cast<std::uint32_t>(cell.y) * cellsPerSide + static_cast<std::uint32_t>(cell.x);
}

void ColliderIndex::Sort(Layer& layer) {
    layer.sorted = true;
    layer.cells.assign(static_cast<std::size_t>(cellsPerSide) * cellsPerSide, {});
    layer.loose.clear();
    // Only a fresh sort brings this down. Between sorts it may exceed what the cells now hold,
    // which widens searches but loses nothing.
    layer.cellReach = 0;
    for (std::uint32_t slot = 0; slot < layer.entries.size(); ++slot) Place(layer, slot);
}

void ColliderIndex::Unsort(Layer& layer) {
    layer.sorted = false;
    layer.cells = {};
    layer.loose = {};
    for (Entry& entry : layer.entries) entry.cell = noCell;
}

void ColliderIndex::Place(Layer& layer, std::uint32_t slot) {
    Entry& entry = layer.entries[slot];
    entry.cell = CellOf(entry.shape);
    if (entry.cell == noCell) {
        layer.loose.push_back(slot);
        return;
    }
    layer.cells[entry.cell].push_back(slot);
    const Vec2 reach = entry.shape.reach();
    layer.cellReach = std::max({layer.cellReach, reach.x, reach.y});
}

void ColliderIndex::Unplace(Layer& layer, std::uint32_t slot) {
    const std::uint32_t cell = layer.entries[slot].cell;
    std::vector<std::uint32_t>& places = cell == noCell ? layer.loose : layer.cells[cell];
    *std::ranges::find(places, slot) = places.back();
    places.pop_back();
}

void ColliderIndex::Renumber(Layer& layer, std::uint32_t from, std::uint32_t to) {
    const std::uint32_t cell = layer.entries[from].cell;
    Replace(cell == noCell ? layer.loose : layer.cells[cell], from, to);
}

void ColliderIndex::Gather(const Layer& layer, const Shape& shape, std::vector<Collider*>& found) {
    if (!layer.sorted) {
        for (const Entry& entry : layer.entries) Test(shape, entry.shape, entry.collider, found);
        return;
    }
    // Loose shapes are filed under no place, so every search of a sorted layer tests them all.
    for (const std::uint32_t slot : layer.loose) {
        const Entry& entry = layer.entries[slot];
        Test(shape, entry.shape, entry.collider, found);
    }

    // Nothing overlaps a shape whose centre is not a number.
    if (glm::any(glm::isnan(shape.center))) return;

    // A shape in a cell reaches at most `cellReach` beyond it. The margin takes in the boxes that count as touching
    // when a millionth apart, and the rounding of the places.
    constexpr float touchingMargin = 1e-4f;
    // With `cellReach` 0.3, a shape of reach 1 centred at x = 0.5 spans about -0.8 to 1.8, which
    // floors to -1 and 1 and reads columns 31 to 33.
    const Vec2 reach = shape.reach() + layer.cellReach + touchingMargin;
    Vec2 low = glm::floor((shape.center - reach) / cellSize) + static_cast<float>(cellsHalfSide);
    Vec2 high = glm::floor((shape.center + reach) / cellSize) + static_cast<float>(cellsHalfSide);
    constexpr auto lastCell = static_cast<float>(cellsPerSide - 1);
    if (glm::any(glm::isnan(low)) || glm::any(glm::isnan(high))) {
        // An endless box has a reach that is not a number, and overlaps all the same: every cell is read.
        low = Vec2{0};
        high = Vec2{lastCell};
    }
    // Beyond this test both clamped bounds lie between 0 and 63, so the conversion to int cannot
    // overflow and the loops stay inside `cells`.
    if (high.x < 0 || high.y < 0 || low.x > lastCell || low.y > lastCell) return;
    const auto from = glm::ivec2(glm::max(low, 0.f));
    const auto to = glm::ivec2(glm::min(high, lastCell));

    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            for (const std::uint32_t slot : layer.cells[static_cast<std::size_t>(y) * cellsPerSide + x]) {
                const Entry& entry = layer.entries[slot];
                Test(shape, entry.shape, entry.collider, found);
            }
        }
    }
}

}  // namespace crystalhold
