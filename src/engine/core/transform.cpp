/*
 * Computes world matrices on demand: a change marks the transform and its descendants stale, and
 * the next read rebuilds the matrix, refreshing stale parents on the way.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace crystalhold {

void Transform::SetPosition(Vec2 position) {
    const GameObject* parent = _object.parent();
    SetLocalPosition(parent != nullptr ? parent->transform().localToWorld().Inverse().MapPoint(position) : position);
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    watcher._nextWatcher = _firstWatcher;
    _firstWatcher = &watcher;
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // Points at the pointer that leads to the watcher, so removing the first needs no special
    // case.
    TransformWatcher** link = &_firstWatcher;
    while (*link != &watcher) link = &(*link)->_nextWatcher;
    *link = watcher._nextWatcher;
}

void Transform::Invalidate() {
    // Everything below is stale already, because reading a child's matrix refreshes its parents as
    // well.
    if (_stale) return;
    _stale = true;
    for (auto* watcher = _firstWatcher; watcher != nullptr; watcher = watcher->_nextWatcher)
        watcher->OnTransformChanged();
    for (GameObject* child : _object.children()) child->transform().Invalidate();
}

void Transform::Recompute() const {
    _localToWorld = Affine::From(_position, _rotation, _scale);
    if (const GameObject* parent = _object.parent()) _localToWorld = parent->transform().localToWorld() * _localToWorld;
    _stale = false;
}

}  // namespace crystalhold
