#pragma once

#include <vector>

#include "battle/effects/pool_object_base.h"
#include "engine/core/game_object.h"

namespace crystalhold {

/// A part of a projectile's behaviour that lasts for one launch.
class ProjComponentBase : public Component {};

/// A pooled shot. Its launcher places it and then calls the `Initialize` of its kind, which adds a fresh flight; the
/// shot releases itself. Its object carries a collider, whose mask the flight sets.
class ProjectileBase : public PoolObjectBase {
public:
    /// Ends the flights, so a released shot hits nothing more.
    void Release() override;

protected:
    template <std::derived_from<ProjComponentBase> T>
    T& AddProjComponent() {
        T& component = object().Add<T>();
        _components.push_back(&component);
        return component;
    }

private:
    std::vector<ProjComponentBase*> _components;
};

}  // namespace crystalhold
