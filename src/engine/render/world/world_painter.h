#pragma once

#include <compare>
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
    /// Compared member by member. Depth is minus the height in the world.
    struct SortKey {
        int order;
        int depth;
        int groupRank;
        int orderInGroup;
        int arrival;

        auto operator<=>(const SortKey&) const = default;
    };

    struct Item {
        SortKey key;
        const Renderer* renderer;
    };

    Roster<Renderer> _renderers;
    std::vector<Item> _items;
    int _lastGroupRank = 0;
};

}  // namespace crystalhold
