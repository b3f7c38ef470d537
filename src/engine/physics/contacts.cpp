#include "engine/physics/contacts.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/run_scoped.h"
#include "engine/physics/collider_index.h"

namespace crystalhold {
namespace {

void Tell(const Collider& trigger, void (TriggerListener::*callback)(Collider&), Collider& other) {
    const GameObject& object = trigger.object();
    // By index, because a listener may add components. Those are not told.
    for (std::size_t i = 0, count = object.components().size(); i < count && object.activeInHierarchy(); ++i) {
        Component& component = *object.components()[i];
        auto* listener = dynamic_cast<TriggerListener*>(&component);
        if (listener == nullptr || !component.isLive()) continue;
        try {
            (listener->*callback)(other);
        } catch (...) {
            Log::Unobserved(std::current_exception());
        }
    }
}

}  // namespace

Contacts::Change Contacts::Change::Between(Collider& trigger, Collider& other) {
    return {&trigger, &other, trigger._serial, other._serial};
}

bool Contacts::Change::isCurrent() const {
    return trigger->_serial == triggerSerial && other->_serial == otherSerial;
}

void Contacts::Add(Collider& collider) {
    collider._serial = ++_lastSerial;
    Enlist(collider);
}

void Contacts::Enlist(Collider& collider) {
    if (collider._mask != noLayers && !collider._triggerSeat.isTaken()) _triggers.Join(collider, collider._triggerSeat);
}

void Contacts::Remove(Collider& collider) {
    collider._triggerSeat.Leave();

    // All links are cut before the first listener runs, which is then free to disable or enable anything. The serial
    // goes last, as the links are found by it.
    const std::vector<Collider*> inside = collider._inside;
    const std::vector<Collider*> noticedBy = collider._noticedBy;
    for (Collider* other : inside) Unlink(collider, *other);
    for (Collider* trigger : noticedBy) Unlink(*trigger, collider);
    collider._serial = 0;

    for (Collider* other : inside) Tell(collider, &TriggerListener::OnTriggerExit, *other);
    for (const Collider* trigger : noticedBy) Tell(*trigger, &TriggerListener::OnTriggerExit, collider);
}

void Contacts::Step() {
    _exits.clear();
    _entries.clear();
    _triggers.Visit([this](Collider& trigger) { Collect(trigger); },
                    [](const Collider& trigger) {
                        __builtin_prefetch(&trigger.transform());
                        __builtin_prefetch(trigger._inside.data());
                    });

    for (const Change& exit : _exits) {
        if (!exit.isCurrent()) continue;
        Unlink(*exit.trigger, *exit.other);
        Tell(*exit.trigger, &TriggerListener::OnTriggerExit, *exit.other);
    }
    for (const Change& entry : _entries) {
        if (!entry.isCurrent()) continue;
        Link(*entry.trigger, *entry.other);
        Tell(*entry.trigger, &TriggerListener::OnTriggerEnter, *entry.other);
    }
}

void Contacts::Collect(Collider& trigger) {
    RunScoped<ColliderIndex>().Search(trigger.shape(), trigger._mask, _found);

    // Marks tell what came and what went, so that of the hundreds inside a tower's range only the few newcomers need
    // to be put in order.
    const std::uint64_t wasInside = ++_lastMark;
    const std::uint64_t isInside = ++_lastMark;
    for (Collider* other : trigger._inside) other->_mark = wasInside;

    const std::ptrdiff_t earlierEntries = std::ssize(_entries);
    for (Collider* other : _found) {
        const bool isNew = std::exchange(other->_mark, isInside) != wasInside;
        if (isNew && other != &trigger) _entries.push_back(Change::Between(trigger, *other));
    }
    std::ranges::sort(_entries.begin() + earlierEntries, _entries.end(), {}, &Change::otherSerial);

    for (Collider* other : trigger._inside) {
        if (other->_mark != isInside) _exits.push_back(Change::Between(trigger, *other));
    }
}

void Contacts::Link(Collider& trigger, Collider& other) {
    trigger._inside.insert(std::ranges::lower_bound(trigger._inside, other._serial, {}, &Collider::_serial), &other);
    other._noticedBy.push_back(&trigger);
}

void Contacts::Unlink(Collider& trigger, Collider& other) {
    // A tower's trigger holds hundreds, in order of serial; a collider is noticed by a few.
    const auto place = std::ranges::lower_bound(trigger._inside, other._serial, {}, &Collider::_serial);
    if (place != trigger._inside.end() && *place == &other) trigger._inside.erase(place);
    std::erase(other._noticedBy, &trigger);
}

}  // namespace crystalhold
