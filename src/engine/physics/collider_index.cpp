#include "engine/physics/collider_index.h"

#include <bit>

namespace crystalhold {
namespace {

constexpr int none = -1;

b2AABB BoundsOf(const Shape& shape) {
    const Vec2 low = shape.center - shape.reach();
    const Vec2 high = shape.center + shape.reach();
    return {{low.x, low.y}, {high.x, high.y}};
}

struct Gatherer {
    const b2DynamicTree& tree;
    const std::vector<Shape>& shapes;
    const Shape& shape;
    std::vector<Collider*>& found;

    bool QueryCallback(int proxy) {
        if (shape.Overlaps(shapes[proxy])) found.push_back(static_cast<Collider*>(tree.GetUserData(proxy)));
        return true;
    }
};

}  // namespace

void ColliderIndex::NoteMoved(Collider& collider) {
    if (collider._placeAmongMoved != none) return;
    std::vector<Collider*>& moved = _layers[collider._layer].moved;
    collider._placeAmongMoved = static_cast<int>(moved.size());
    moved.push_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
    Layer& layer = _layers[collider._layer];
    if (collider._proxy != none) layer.tree.DestroyProxy(collider._proxy);
    if (const int place = collider._placeAmongMoved; place != none) {
        layer.moved[place] = layer.moved.back();
        layer.moved[place]->_placeAmongMoved = place;
        layer.moved.pop_back();
    }
    collider._proxy = collider._placeAmongMoved = none;
}

void ColliderIndex::Search(const Shape& shape, LayerMask mask, std::vector<Collider*>& found) {
    found.clear();
    const b2AABB bounds = BoundsOf(shape);
    for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
        Layer& layer = _layers[std::countr_zero(rest)];
        CatchUp(layer);
        Gatherer gatherer{layer.tree, layer.shapes, shape, found};
        layer.tree.Query(&gatherer, bounds);
    }
}

void ColliderIndex::CatchUp(Layer& layer) {
    for (Collider* collider : layer.moved) {
        const Shape& shape = collider->shape();
        const b2AABB bounds = BoundsOf(shape);
        if (collider->_proxy == none) {
            collider->_proxy = layer.tree.CreateProxy(bounds, collider);
        } else {
            layer.tree.MoveProxy(collider->_proxy, bounds, b2Vec2_zero);
        }
        const auto proxy = static_cast<std::size_t>(collider->_proxy);
        if (proxy >= layer.shapes.size()) layer.shapes.resize(proxy + 1);
        layer.shapes[proxy] = shape;
        collider->_placeAmongMoved = none;
    }
    layer.moved.clear();
}

}  // namespace crystalhold
