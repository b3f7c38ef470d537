#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/run_scoped.h"

namespace crystalhold {

/// Owns every object and runs the components' steps for the Engine.
class World {
public:
    static World& current() { return RunScoped<World>(); }

    std::size_t objectCount() const { return _objects.size(); }

    /// The objects without a parent. Walks all objects: for tools and tests.
    std::vector<GameObject*> Roots() const;

    /// The first `T` on any object, active or not. Walks all objects: for tools and tests.
    template <class T>
    T* Find() const {
        for (const auto& object : _objects) {
            if (T* found = object->Get<T>()) return found;
        }
        return nullptr;
    }

    /// As `Find`, for every object that has one.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const auto& object : _objects) {
            if (T* found = object->Get<T>()) all.push_back(found);
        }
        return all;
    }

    void RunStarts();
    void RunFixedUpdates() { RunStep(Component::FixedUpdateStep, &Component::FixedUpdate); }
    void RunUpdates() { RunStep(Component::UpdateStep, &Component::Update); }
    void RunLateUpdates() { RunStep(Component::LateUpdateStep, &Component::LateUpdate); }

    /// Frees the objects, components and coroutines that ended. Only while no game code is on the call stack.
    void FreeDestroyed();

    /// Both free what they destroy, and also what the dying components create.
    void DestroyScene() { DestroyRoots(false); }
    void DestroyEverything() { DestroyRoots(true); }

private:
    friend class Component;
    friend class GameObject;

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    void RunStep(Component::Step step, void (Component::*callback)());
    void DestroyRoots(bool persistentToo);
    void Free(GameObject& object);

    /// For each step, the early components and the ordinary ones.
    std::array<std::array<Roster<Component>, 2>, Component::StepCount> _rosters;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _destroyedObjects;
    std::vector<Component*> _removedComponents;
};

}  // namespace crystalhold
