#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace crystalhold {

/// Finds live colliders by place, layer by layer. A layer catches up with its colliders' moves only when it is
/// searched, so a layer that nobody searches costs next to nothing.
///
/// A layer keeps its colliders' shapes side by side in one array, which a search of a few dozen reads from end to end.
/// A crowd's layer also sorts them into square cells by their centres, and a search reads only the cells that its
/// bounds touch: a tower's range over a thousand walkers reads a few hundred shapes, and a walker that moves within its
/// cell changes one shape in place.
class ColliderIndex {
public:
    /// Also for a collider that is new to the index.
    void NoteMoved(Collider& collider);
    void Remove(Collider& collider);

    /// Fills `found` with what overlaps `shape` on those layers, in no useful order.
    void Search(const Shape& shape, LayerMask mask, std::vector<Collider*>& found);

    /// In world units. A crowd's walkers and their sight are a few tenths of a unit to a few units across.
    static constexpr float cellSize = 1;
    /// The cells span the square of this half side around the origin; what lies beyond is searched like a large shape.
    static constexpr int cellsHalfSide = 32;
    /// Layers sort into cells from this many colliders on, and stop below the lower figure, so that a layer whose
    /// population hovers around one figure does not sort and unsort at every step.
    static constexpr std::size_t sortedFrom = 96;
    static constexpr std::size_t unsortedBelow = 48;

private:
    static constexpr int cellsPerSide = 2 * cellsHalfSide;
    static constexpr std::uint32_t noCell = UINT32_MAX;

    struct Entry {
        Shape shape;
        Collider* collider;
        /// Its cell, or `noCell` while it is among the loose ones or the layer is not sorted.
        std::uint32_t cell;
    };

    struct Layer {
        /// The live colliders' shapes as of the last catching up; a collider's `_slot` is its place here.
        std::vector<Entry> entries;
        std::vector<Collider*> moved;

        /// Only while the layer is sorted: by cell, the places of the entries whose centre lies in it; the places of
        /// those too large for a cell or outside them all; and the largest reach of any entry ever put in a cell.
        bool sorted = false;
        std::vector<std::vector<std::uint32_t>> cells;
        std::vector<std::uint32_t> loose;
        float cellReach = 0;
    };

    static void CatchUp(Layer& layer);
    static std::uint32_t CellOf(const Shape& shape);
    static void Sort(Layer& layer);
    static void Unsort(Layer& layer);
    static void Place(Layer& layer, std::uint32_t slot);
    static void Unplace(Layer& layer, std::uint32_t slot);
    static void Renumber(Layer& layer, std::uint32_t from, std::uint32_t to);
    static void Gather(const Layer& layer, const Shape& shape, std::vector<Collider*>& found);

    std::array<Layer, layerCount> _layers;
};

}  // namespace crystalhold
