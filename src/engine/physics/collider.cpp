/*
 * Works out a collider's world shape only when asked: a change marks it stale and, while the
 * collider is live, notes it in the index. Being live means holding a serial, which Contacts gives
 * on enabling and takes back on disabling.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/run_scoped.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/contacts.h"

namespace crystalhold {
namespace {

Vec2 ScaleOf(const Affine& map) {
    return {glm::length(map.xAxis), glm::length(map.yAxis)};
}

}  // namespace

void Collider::SetLayer(PhysicsLayer layer) {
    if (layer < 0 || layer >= layerCount) throw std::out_of_range("No such physics layer");
    // The index finds the entry through `_layer`, so the collider must leave before that changes.
    RunScoped<ColliderIndex>().Remove(*this);
    _layer = layer;
    OnTransformChanged();
}

void Collider::SetMask(LayerMask mask) {
    _mask = mask;
    if (_serial != 0) RunScoped<Contacts>().Enlist(*this);
}

const Shape& Collider::shape() const {
    // Only a live collider hears of its transform's changes.
    if (_shapeStale || _serial == 0) {
        const Affine& localToWorld = transform().localToWorld();
        _shape = Outline(localToWorld);
        _shape.center = localToWorld.MapPoint(_offset);
        _shapeStale = false;
    }
    return _shape;
}

void Collider::OnEnable() {
    // The serial comes first, as `OnTransformChanged` tells the index nothing without one.
    RunScoped<Contacts>().Add(*this);
    transform().AddWatcher(*this);
    OnTransformChanged();
}

void Collider::OnDisable() {
    transform().RemoveWatcher(*this);
    RunScoped<ColliderIndex>().Remove(*this);
    // Last, because this runs exit listeners, and one that enables the collider again would
    // otherwise have its new registrations removed.
    RunScoped<Contacts>().Remove(*this);
}

void Collider::OnTransformChanged() {
    _shapeStale = true;
    if (_serial != 0) RunScoped<ColliderIndex>().NoteMoved(*this);
}

Shape CircleCollider::Outline(const Affine& localToWorld) const {
    const Vec2 scale = ScaleOf(localToWorld);
    return {.radius = std::max(_radius, 0.f) * std::max(scale.x, scale.y)};
}

Shape BoxCollider::Outline(const Affine& localToWorld) const {
    const Vec2 scale = ScaleOf(localToWorld);
    // A width scaled to zero leaves no direction to normalise, so the x axis stands in.
    return {.axis = scale.x > 0 ? localToWorld.xAxis / scale.x : Vec2{1, 0}, .halfSize = glm::abs(_size) * scale / 2.f};
}

}  // namespace crystalhold
