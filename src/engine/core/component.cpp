/*
 * Runs the life of a component. Changes to its flags end in Refresh, which compares them with
 * `_live` and tells the component only of a real change, while callbacks run inside Call, so that
 * an exception from one does not cut off its neighbours.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace crystalhold {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Remove() {
    if (_destroyed) return;
    _destroyed = true;
    Refresh();
    World::current()._removedComponents.push_back(this);
}

void Component::StartRoutine(AnyTask routine) {
    // A routine offered while the object is inactive is dropped, not kept for later.
    if (!_destroyed && _object->activeInHierarchy()) _routines.Add(std::move(routine));
}

void Component::StartTask(AnyTask task) {
    if (!_destroyed) _tasks.Add(std::move(task));
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        Log::Unobserved(std::current_exception());
    }
}

void Component::WakeIfActive() {
    if (_awake || _destroyed || !_object->activeInHierarchy()) return;
    // Set before the callback, so that a nested activation from within Awake cannot wake it twice.
    _awake = true;
    Call(&Component::Awake);
}

void Component::Refresh() {
    const bool active = !_destroyed && _object->activeInHierarchy();
    // Stands before the early return below: a disabled component is already not live, yet its
    // routines must still end when the object is deactivated.
    if (!active) _routines.StopAll();
    if (_destroyed) _tasks.StopAll();

    const bool live = active && _awake && _enabled;
    if (live == _live) return;
    _live = live;

    if (live) {
        for (int step = 0; step < StepCount; ++step) {
            if (_steps[step]) World::current()._rosters[step][_early ? 0 : 1].Join(*this, _seats[step]);
        }
        Call(&Component::OnEnable);
    } else {
        for (RosterSeat& seat : _seats) seat.Leave();
        _subscriptions.clear();
        Call(&Component::OnDisable);
    }
}

}  // namespace crystalhold
