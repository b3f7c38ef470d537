#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace crystalhold {

/// Keeps track of what is inside each trigger and tells the listeners. Every entry that a live listener is told of is
/// followed by exactly one exit.
class Contacts {
public:
    void Add(Collider& collider);
    /// Has it checked in every step from now on, if it watches anything.
    void Enlist(Collider& collider);
    /// Reports the end of all its contacts.
    void Remove(Collider& collider);

    /// Collects the changes of all triggers, then delivers them.
    void Step();

private:
    /// The pointers hold for the step, as nothing is freed within one. The serials show whether either collider was
    /// disabled since, even if it is enabled again.
    struct Change {
        Collider* trigger;
        Collider* other;
        std::uint64_t triggerSerial;
        std::uint64_t otherSerial;

        static Change Between(Collider& trigger, Collider& other);
        bool isCurrent() const;
    };

    void Collect(Collider& trigger);
    static void Link(Collider& trigger, Collider& other);
    static void Unlink(Collider& trigger, Collider& other);

    std::uint64_t _lastSerial = 0;
    std::uint64_t _lastMark = 0;
    Roster<Collider> _triggers;
    std::vector<Collider*> _found;
    std::vector<Change> _exits;
    std::vector<Change> _entries;
};

}  // namespace crystalhold
