#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace crystalhold {

void Transform::SetPosition(Vec2 position) {
    const GameObject* parent = _object.parent();
    SetLocalPosition(parent != nullptr ? parent->transform().localToWorld().Inverse().MapPoint(position) : position);
}

void Transform::Invalidate() {
    if (_stale) return;
    _stale = true;
    for (GameObject* child : _object.children()) child->transform().Invalidate();
}

void Transform::Recompute() const {
    _localToWorld = Affine::From(_position, _rotation, _scale);
    if (const GameObject* parent = _object.parent()) _localToWorld = parent->transform().localToWorld() * _localToWorld;
    _stale = false;
}

}  // namespace crystalhold
