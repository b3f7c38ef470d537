#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/world/renderer.h"

namespace crystalhold {

class Camera;

/// Sorts the live renderers and draws them for the Engine.
class WorldPainter {
public:
    void Add(Renderer& renderer) { _renderers.Join(renderer, renderer._seat); }
    int NextGroupRank() { return ++_lastGroupRank; }

    void Paint(DrawList& list, const Camera& camera);

private:
    /// In drawing order: the sorting order, then the depth (minus the height in the world), then the group's rank and
    /// the order within the group, each biased into an unsigned half, and at last the arrival, which tells all apart.
    struct Item {
        std::uint64_t orderAndDepth;
        std::uint64_t rankAndOrderInGroup;
        int arrival;
        const Renderer* renderer;

        bool operator<(const Item& other) const {
            if (orderAndDepth != other.orderAndDepth) return orderAndDepth < other.orderAndDepth;
            if (rankAndOrderInGroup != other.rankAndOrderInGroup)
                return rankAndOrderInGroup < other.rankAndOrderInGroup;
            return arrival < other.arrival;
        }
    };

    Roster<Renderer> _renderers;
    std::vector<Item> _items;
    int _lastGroupRank = 0;
};

}  // namespace crystalhold
