/*
 * Owns the game objects and drives their components through starts, steps and destruction. RunStep
 * catches up on pending starts before each roster that it visits. FreeDestroyed works through the
 * lists of what was destroyed and makes the callbacks before it frees the first object.
 * DestroyRoots marks whole trees, then has them freed.
 */
#include "engine/core/world.h"

#include "engine/core/scheduler.h"

namespace crystalhold {

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects) {
        if (object->_parent == nullptr) roots.push_back(object.get());
    }
    return roots;
}

void World::RunStarts() {
    // A `Start` may create components, which must start before their first step as well.
    for (bool started = true; std::exchange(started, false);) {
        for (Roster<Component>& roster : _rosters[Component::StartStep]) {
            roster.Visit([&started](Component& component) {
                started = true;
                // Taken off before the call, so that the next pass does not start it again.
                component._steps.reset(Component::StartStep);
                component._seats[Component::StartStep].Leave();
                component.Call(&Component::Start);
            });
        }
    }
}

void World::FreeDestroyed() {
    const auto notify = [](Component& component) {
        // Clearing the flag first gives a component one OnDestroy at most, even when its object is
        // destroyed as well.
        if (std::exchange(component._awake, false)) component.Call(&Component::OnDestroy);
    };

    // Callbacks and the locals of stopped coroutines may destroy more, so the lists grow while they are walked.
    std::size_t objectsTold = 0;
    std::size_t componentsTold = 0;
    do {
        while (componentsTold < _removedComponents.size()) notify(*_removedComponents[componentsTold++]);
        while (objectsTold < _destroyedObjects.size()) {
            const GameObject& object = *_destroyedObjects[objectsTold++];
            for (std::size_t told = 0; told < object._components.size();) notify(*object._components[told++]);
        }
        RunScoped<Scheduler>().FreeDiscarded();
    } while (componentsTold < _removedComponents.size() || objectsTold < _destroyedObjects.size());

    // Done before the objects are freed, as each component is reached through its object.
    for (Component* component : std::exchange(_removedComponents, {})) {
        std::erase_if(component->_object->_components, [=](const auto& owned) { return owned.get() == component; });
    }
    for (GameObject* object : _destroyedObjects) {
        // Only the top of a destroyed branch leaves its parent; further down, the parent goes too.
        // All of them leave before the first is freed, because this reads the parents.
        if (object->_parent != nullptr && !object->_parent->_destroyed) object->LeaveParent();
    }
    for (GameObject* object : std::exchange(_destroyedObjects, {})) Free(*object);

    // Tasks kept in the members of those components.
    RunScoped<Scheduler>().FreeDiscarded();
}

GameObject& World::Adopt(std::unique_ptr<GameObject> object) {
    object->_worldIndex = _objects.size();
    return *_objects.emplace_back(std::move(object));
}

void World::RunStep(Component::Step step, void (Component::*callback)()) {
    const auto visit = [callback](Component& component) { component.Call(callback); };
    for (Roster<Component>& roster : _rosters[step]) {
        // Repeated for each roster, so that what one visit created has started before the next.
        RunStarts();
        if (step == Component::FixedUpdateStep) {
            roster.Visit(visit, [](const Component& component) { component.PrefetchForStep(); });
        } else {
            roster.Visit(visit);
        }
    }
}

void World::DestroyRoots(bool persistentToo) {
    // Callbacks may create new roots, so it looks again until a pass finds none to destroy.
    for (bool destroyed = true; std::exchange(destroyed, false);) {
        // Everything is marked before the first `OnDisable`, so that no callback finds a half-dead scene still running.
        std::vector<Component*> affected;
        for (GameObject* root : Roots()) {
            if (root->_persistent && !persistentToo) continue;
            root->MarkDestroyed(affected);
            destroyed = true;
        }
        for (Component* component : affected) component->Refresh();
        FreeDestroyed();
    }
}

void World::Free(GameObject& object) {
    const std::size_t index = object._worldIndex;
    // The last object fills the place, which avoids shifting the rest but changes their order. Of
    // 5 objects, freeing index 1 moves index 4 there; freeing index 4 swaps it with itself.
    std::swap(_objects[index], _objects.back());
    _objects[index]->_worldIndex = index;
    _objects.pop_back();
}

}  // namespace crystalhold
