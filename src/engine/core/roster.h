#pragma once

#include <cstddef>
#include <vector>

namespace crystalhold {

/// A member's place on one Roster. It must not move while it is on it, and leaves by itself when it is destroyed.
class RosterSeat {
public:
    RosterSeat() = default;
    RosterSeat(const RosterSeat&) = delete;
    RosterSeat& operator=(const RosterSeat&) = delete;
    ~RosterSeat() { Leave(); }

    bool isTaken() const { return _entries != nullptr; }

    void Leave() {
        if (isTaken()) (*_entries)[_index] = {};
        _entries = nullptr;
    }

private:
    template <class>
    friend class Roster;

    struct Entry {
        void* member = nullptr;
        RosterSeat* seat = nullptr;
    };

    std::vector<Entry>* _entries = nullptr;
    std::size_t _index = 0;
};

/// The members that a system visits, in the order in which they joined. Joining and leaving take constant time and are
/// safe during a visit: who leaves is not visited any more, and who joins waits for the next visit.
template <class T>
class Roster {
public:
    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    ~Roster() {
        for (const auto& entry : _entries) {
            if (entry.seat != nullptr) entry.seat->_entries = nullptr;
        }
    }

    void Join(T& member, RosterSeat& seat) {
        seat.Leave();
        seat._entries = &_entries;
        seat._index = _entries.size();
        _entries.push_back({&member, &seat});
    }

    /// `visit` must not start another visit of this roster.
    template <class Visitor>
    void Visit(Visitor visit) {
        Visit(visit, [](const T&) {});
    }

    /// As above, and `ahead` is shown each member a few visits before its turn, once the member itself has been fetched
    /// from memory, to fetch what the visit will read through it (with `__builtin_prefetch`). It must change nothing.
    template <class Visitor, class Ahead>
    void Visit(Visitor visit, Ahead ahead) {
        CloseGaps();
        // NOLINTNEXTLINE(modernize-loop-convert): joining during the visit moves the entries.
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            // The members lie all over the heap; a visit that waits for each in turn spends most of its time waiting.
            if (i + 2 * prefetchDistance < count) __builtin_prefetch(_entries[i + 2 * prefetchDistance].member);
            if (i + prefetchDistance < count) {
                if (const void* next = _entries[i + prefetchDistance].member) ahead(*static_cast<const T*>(next));
            }
            if (void* member = _entries[i].member) visit(*static_cast<T*>(member));
        }
    }

private:
    /// Visits between the fetching of a member and its turn, and as many between the fetching of what it points to and
    /// its turn.
    static constexpr std::size_t prefetchDistance = 4;

    void CloseGaps() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].seat == nullptr) continue;
            if (kept != i) {
                _entries[kept] = _entries[i];
                _entries[kept].seat->_index = kept;
            }
            ++kept;
        }
        _entries.resize(kept);
    }

    std::vector<RosterSeat::Entry> _entries;
};

}  // namespace crystalhold
