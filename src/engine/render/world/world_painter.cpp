#include "engine/render/world/world_painter.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/render/camera.h"

namespace crystalhold {
namespace {

int DepthOf(const Component& component) {
    constexpr float stepsPerUnit = 1024;
    return SaturateToInt(-component.transform().position().y * stepsPerUnit);
}

/// Two ints as one number that compares as they do, one after the other.
std::uint64_t Pair(int high, int low) {
    constexpr std::uint32_t bias = 0x80000000U;
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(high) ^ bias) << 32 |
           (static_cast<std::uint32_t>(low) ^ bias);
}

/// Items ahead of the one being drawn whose renderers are fetched from memory in the meantime.
constexpr std::size_t prefetchDistance = 8;

}  // namespace

void WorldPainter::Paint(DrawList& list, const Camera& camera) {
    _items.clear();
    _renderers.Visit([this](Renderer& renderer) {
        const int arrival = static_cast<int>(_items.size());
        const SortingGroup* group = renderer.group();
        _items.push_back(group != nullptr
                             ? Item{Pair(group->sortingOrder, DepthOf(*group)),
                                    Pair(group->_rank, renderer.sortingOrder), arrival, &renderer}
                             : Item{Pair(renderer.sortingOrder, DepthOf(renderer)), Pair(0, 0), arrival, &renderer});
    });
    std::sort(_items.begin(), _items.end());

    const Affine toScreen = camera.worldToScreen();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // Sorted by depth, the renderers lie all over memory.
        if (i + prefetchDistance < _items.size()) __builtin_prefetch(_items[i + prefetchDistance].renderer);
        _items[i].renderer->Draw(list, toScreen);
    }
}

}  // namespace crystalhold
