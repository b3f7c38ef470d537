#pragma once

#include <array>
#include <bitset>
#include <concepts>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/roster.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"

namespace crystalhold {

/// A piece of behaviour on a GameObject, made with `GameObject::Add`. Its object is not known in its constructor.
///
/// A component is live while it is enabled and its object is active. Override the callbacks you need; only those are
/// ever visited. An exception that leaves one goes to `Log::Unobserved`.
class Component : public Tracked {
public:
    /// A class that hides this with `true` has each of its callbacks run before those of ordinary components.
    static constexpr bool runsEarly = false;

    virtual ~Component() = default;

    /// Once, when the object first becomes active. The whole prefab is wired by then.
    virtual void Awake() {}
    /// Whenever the component becomes live. Those that became active with it have all had their `Awake`.
    virtual void OnEnable() {}
    /// Once, while live, before the first step or drawing.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// Whenever the component stops being live, which includes its destruction.
    virtual void OnDisable() {}
    /// At the end of the frame of its destruction, if it woke. Nothing that dies with it has been freed yet.
    virtual void OnDestroy() {}
    /// When the object, or one above it, got another parent. For dropping caches: it must not change the hierarchy.
    virtual void OnAncestryChanged() {}
    /// A few turns before this component's in a fixed step, so that what its `FixedUpdate` reads through pointers is on
    /// its way from memory (by `__builtin_prefetch`) meanwhile. For the components of a crowd; it must change nothing.
    virtual void PrefetchForStep() const {}

    GameObject& object() const { return *_object; }
    Transform& transform() const { return *_transform; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isLive() const { return _live; }

    /// Takes this component off its object: it is disabled now and freed at the end of the frame.
    void Remove();
    bool isDestroyed() const { return _destroyed; }

    /// Keeps a task running until the object is deactivated or this component is destroyed.
    void StartRoutine(AnyTask routine);
    void StopAllRoutines() { _routines.StopAll(); }

    /// Keeps a task running until this component is destroyed, also while the object is inactive.
    void StartTask(AnyTask task);

    /// Subscribes until this component is next disabled; meant for `OnEnable`.
    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        _subscriptions.push_back(event.Subscribe(std::move(handler)));
    }

private:
    friend class GameObject;
    friend class World;

    enum Step { StartStep, FixedUpdateStep, UpdateStep, LateUpdateStep, StepCount };

    /// An override changes the class in the type of the pointer to it, or makes it inaccessible. Either way it shows.
    template <class T>
    static std::bitset<StepCount> StepsOf() {
        using Inherited = void (Component::*)();
        std::bitset<StepCount> steps;
        steps[StartStep] = !requires { requires std::same_as<decltype(&T::Start), Inherited>; };
        steps[FixedUpdateStep] = !requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; };
        steps[UpdateStep] = !requires { requires std::same_as<decltype(&T::Update), Inherited>; };
        steps[LateUpdateStep] = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
        return steps;
    }

    void Call(void (Component::*callback)());
    void WakeIfActive();

    /// Brings `_live` in line with the flags of this component and its object, and tells the component of a change.
    void Refresh();

    GameObject* _object = nullptr;
    Transform* _transform = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _destroyed = false;
    bool _early = false;
    std::bitset<StepCount> _steps;
    std::array<RosterSeat, StepCount> _seats;
    TaskGroup _routines;
    TaskGroup _tasks;
    std::vector<Subscription> _subscriptions;
};

}  // namespace crystalhold
