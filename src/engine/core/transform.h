#pragma once

#include "engine/math/affine.h"

namespace crystalhold {

class GameObject;

/// Hears when a transform's place in the world changes: once, until `localToWorld` has been read again.
class TransformWatcher {
protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;

    /// Comes in the middle of the change, so it only takes note and reads no transform.
    virtual void OnTransformChanged() = 0;

    TransformWatcher* _nextWatcher = nullptr;
};

/// Where an object is: local values are in its parent's space, the others in the world's. Angles are degrees,
/// counter-clockwise. A negative scale mirrors.
class Transform {
public:
    explicit Transform(GameObject& object) : _object(object) {}

    Vec2 localPosition() const { return _position; }
    float localRotation() const { return _rotation; }
    Vec2 localScale() const { return _scale; }

    void SetLocalPosition(Vec2 position) { Change(_position, position); }
    void SetLocalRotation(float degrees) { Change(_rotation, degrees); }
    void SetLocalScale(Vec2 scale) { Change(_scale, scale); }
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    Vec2 position() const { return localToWorld().origin; }
    void SetPosition(Vec2 position);

    /// Cached until this transform or one above it changes.
    const Affine& localToWorld() const {
        if (_stale) Recompute();
        return _localToWorld;
    }

    void AddWatcher(TransformWatcher& watcher);
    /// Only for one that was added.
    void RemoveWatcher(TransformWatcher& watcher);

private:
    friend class GameObject;

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }

    void Invalidate();
    void Recompute() const;

    GameObject& _object;
    TransformWatcher* _firstWatcher = nullptr;
    Vec2 _position;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    mutable bool _stale = true;  ///< Everything below a stale transform is stale too.
    mutable Affine _localToWorld;
};

}  // namespace crystalhold
