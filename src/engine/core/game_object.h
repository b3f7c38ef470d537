#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace crystalhold {

/// Fills an empty object with children and components, and wires them to each other.
using Builder = std::function<void(GameObject& root)>;

/// A node of the scene: a name, a transform, components and children. The World owns it; it lasts until `Destroy` or
/// the end of its scene, and is freed at the end of that frame, so references on the call stack always stay good.
class GameObject final : public Tracked {
public:
    /// An empty, active object.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    /// An object made by `builder`. None of its components wakes before the builder has returned.
    static GameObject& Build(std::string name, const Builder& builder, GameObject* parent = nullptr);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    /// Stops the object and all below it now, as deactivating does; it leaves its parent at the end of the frame.
    void Destroy();
    bool isDestroyed() const { return _destroyed; }

    /// Makes this a root that no scene load destroys.
    void KeepAcrossScenes();

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    GameObject* parent() const { return _parent; }

    /// Adding, moving or reordering a child invalidates the span.
    std::span<GameObject* const> children() const { return _children; }

    GameObject& AddChild(std::string name, Vec2 localPosition = {});

    /// Keeps the local position, rotation and scale, and comes last among the new siblings. A destroyed object stays
    /// where it is, and one that is put under a destroyed object is destroyed.
    void SetParent(GameObject* parent);

    /// An index beyond the siblings means the last place.
    void SetSiblingIndex(int index);

    /// The first object of that name below this one, depth first.
    GameObject* Find(std::string_view name) const;

    /// On an active object the component wakes before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::StepsOf<T>(), T::runsEarly);
        return added;
    }

    /// The first component that is a `T`, which may also be an interface; null when there is none. Costs a dynamic_cast
    /// for each component, so keep the answer instead of asking in every step.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : _components) {
            if (T* found = As<T>(*component)) all.push_back(found);
        }
        return all;
    }

    /// On this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found != nullptr || _parent == nullptr ? found : _parent->GetInParents<T>();
    }

    /// On this object or below it, depth first, active or not.
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const GameObject* child : _children) {
            if (T* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// Calls `OnAncestryChanged` of every component on this object and below it.
    void NotifyAncestryChanged();

    /// In the order of adding. Adding a component invalidates the span.
    std::span<const std::unique_ptr<Component>> components() const { return _components; }

private:
    friend class World;

    explicit GameObject(std::string name) : _name(std::move(name)) {}

    template <class T>
    static T* As(Component& component) {
        return component._destroyed ? nullptr : dynamic_cast<T*>(&component);
    }

    void Attach(std::unique_ptr<Component> component, std::bitset<Component::StepCount> steps, bool early);
    void LeaveParent();
    void MarkDestroyed(std::vector<Component*>& affected);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string _name;
    Transform _transform{*this};
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::size_t _worldIndex = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _underConstruction = false;
    bool _destroyed = false;
    bool _persistent = false;
};

}  // namespace crystalhold
