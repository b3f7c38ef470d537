#pragma once

#include <array>
#include <vector>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/collider.h"

namespace crystalhold {

/// Finds live colliders by place, with one tree of bounding boxes for each layer. A tree catches up with its colliders'
/// moves only when it is searched, so a layer that nobody searches costs next to nothing.
class ColliderIndex {
public:
    /// Also for a collider that is new to the index.
    void NoteMoved(Collider& collider);
    void Remove(Collider& collider);

    /// Fills `found` with what overlaps `shape` on those layers, in no useful order.
    void Search(const Shape& shape, LayerMask mask, std::vector<Collider*>& found);

private:
    struct Layer {
        b2DynamicTree tree;
        std::vector<Collider*> moved;
        /// By proxy, the shape of each collider as of the last catching up. A search reads them here rather than from
        /// colliders all over the heap.
        std::vector<Shape> shapes;
    };

    static void CatchUp(Layer& layer);

    std::array<Layer, layerCount> _layers;
};

}  // namespace crystalhold
