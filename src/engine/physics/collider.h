#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/layers.h"
#include "engine/physics/shape.h"

namespace crystalhold {

class Collider;

/// For a component on the same object as a collider that watches some layers.
///
/// Entries, and the exits of what moved away or shrank, come at the end of a fixed step: all exits first, then by the
/// order in which the colliders were enabled. The exits of a collider that is disabled or destroyed come at once, from
/// within that call. Only live components are told, so one that keeps a list empties it in `OnDisable`.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// An area that follows its object's position, rotation, scale and mirroring. Nothing bounces off it. Others find it by
/// its layer; it becomes a trigger itself once it watches some layers, and each side of a contact notices on its own.
class Collider : public Component, private TransformWatcher {
public:
    PhysicsLayer layer() const { return _layer; }
    void SetLayer(PhysicsLayer layer);

    /// The layers whose colliders it reports to its listeners; none at first. Every step it costs one search of each,
    /// so keep what a crowd's triggers look for on a layer apart from the crowd.
    LayerMask mask() const { return _mask; }
    void SetMask(LayerMask mask);

    /// The centre, in the object's space.
    Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset) { Reshape(_offset, offset); }

    /// Where it is now.
    const Shape& shape() const;

protected:
    template <class T>
    void Reshape(T& field, T value) {
        field = value;
        OnTransformChanged();
    }

private:
    friend class ColliderIndex;
    friend class Contacts;
    friend class Physics;

    /// The shape apart from its centre.
    virtual Shape Outline(const Affine& localToWorld) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnTransformChanged() final;

    PhysicsLayer _layer = 0;
    LayerMask _mask = noLayers;
    Vec2 _offset;
    mutable bool _shapeStale = true;
    mutable Shape _shape;

    /// Counts up with every enabling of any collider, and orders contacts and searches. 0 while it is not live.
    std::uint64_t _serial = 0;
    std::uint64_t _mark = 0;  ///< Scratch space for Contacts.
    /// Its place among its layer's shapes in the index and among those that moved since; -1 for none.
    int _slot = -1;
    int _placeAmongMoved = -1;
    RosterSeat _triggerSeat;
    /// What it has reported as inside, by serial, and the triggers that have reported it.
    std::vector<Collider*> _inside;
    std::vector<Collider*> _noticedBy;
};

/// Under an uneven scale it stays a circle, of the larger size.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : _radius(radius) {}

    float radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }

private:
    Shape Outline(const Affine& localToWorld) const override;

    float _radius;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : _size(size) {}

    Vec2 size() const { return _size; }
    void SetSize(Vec2 size) { Reshape(_size, size); }

private:
    Shape Outline(const Affine& localToWorld) const override;

    Vec2 _size;
};

}  // namespace crystalhold
