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

}  // namespace

void WorldPainter::Paint(DrawList& list, const Camera& camera) {
    _items.clear();
    _renderers.Visit([this](Renderer& renderer) {
        const int arrival = static_cast<int>(_items.size());
        const SortingGroup* group = renderer.group();
        const SortKey key = group != nullptr ? SortKey{group->sortingOrder, DepthOf(*group), group->_rank,
                                                       renderer.sortingOrder, arrival}
                                             : SortKey{renderer.sortingOrder, DepthOf(renderer), 0, 0, arrival};
        _items.push_back({key, &renderer});
    });
    std::ranges::sort(_items, {}, &Item::key);

    const Affine toScreen = camera.worldToScreen();
    for (const Item& item : _items) item.renderer->Draw(list, toScreen);
}

}  // namespace crystalhold
