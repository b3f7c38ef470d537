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

    bool isTaken() const { return _members != nullptr; }

    void Leave() {
        if (!isTaken()) return;
        _members->entries[_index] = {};
        ++_members->gaps;
        _members = nullptr;
    }

private:
    template <class>
    friend class Roster;

    struct Entry {
        void* member = nullptr;
        RosterSeat* seat = nullptr;
    };

    /// What the seats of a roster share with it.
    struct Members {
        std::vector<Entry> entries;
        std::size_t gaps = 0;  ///< The entries of those who left, which no visit has passed over yet.
        bool isVisited = false;
    };

    Members* _members = nullptr;
    std::size_t _index = 0;
};

/// The members that a system visits, in the order in which they joined. Joining (on the average) and leaving take
/// constant time and are safe during a visit: who leaves is not visited any more, and who joins waits for the next
/// visit.
///
/// Who leaves leaves a gap. The gaps are closed before each visit, and when one joins while they are more than half of
/// the entries, so that a roster takes at most about twice the memory of its most members, visited or not: the
/// renderers are not visited while nothing is drawn.
template <class T>
class Roster {
public:
    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    ~Roster() {
        for (const auto& entry : _members.entries) {
            if (entry.seat != nullptr) entry.seat->_members = nullptr;
        }
    }

    void Join(T& member, RosterSeat& seat) {
        seat.Leave();
        // A visit holds on to the places of the entries, so it is left to close the gaps itself.
        if (2 * _members.gaps > _members.entries.size() && !_members.isVisited) CloseGaps();
        seat._members = &_members;
        seat._index = _members.entries.size();
        _members.entries.push_back({&member, &seat});
    }

    /// The members and the gaps that they left: what the roster holds in memory. For tests.
    std::size_t entryCount() const { return _members.entries.size(); }

    /// `visit` must not start another visit of this roster.
    template <class Visitor>
    void Visit(Visitor visit) {
        Visit(visit, [](const T&) {});
    }

    /// As above, and `ahead` is shown each member a few visits before its turn, once the member itself has been fetched
    /// from memory, to fetch what the visit will read through it (with `__builtin_prefetch`). It must change nothing.
    template <class Visitor, class Ahead>
    void Visit(Visitor visit, Ahead ahead) {
        if (_members.gaps > 0) CloseGaps();
        const VisitInProgress inProgress(_members);
        std::vector<RosterSeat::Entry>& entries = _members.entries;
        // NOLINTNEXTLINE(modernize-loop-convert): joining during the visit moves the entries.
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            // The members lie all over the heap; a visit that waits for each in turn spends most of its time waiting.
            if (i + 2 * prefetchDistance < count) __builtin_prefetch(entries[i + 2 * prefetchDistance].member);
            if (i + prefetchDistance < count) {
                if (const void* next = entries[i + prefetchDistance].member) ahead(*static_cast<const T*>(next));
            }
            if (void* member = entries[i].member) visit(*static_cast<T*>(member));
        }
    }

private:
    /// Visits between the fetching of a member and its turn, and as many between the fetching of what it points to and
    /// its turn.
    static constexpr std::size_t prefetchDistance = 4;

    /// Marks a visit, until it ends by any road.
    class VisitInProgress {
    public:
        explicit VisitInProgress(RosterSeat::Members& members) : _members(members) { _members.isVisited = true; }
        VisitInProgress(const VisitInProgress&) = delete;
        VisitInProgress& operator=(const VisitInProgress&) = delete;
        ~VisitInProgress() { _members.isVisited = false; }

    private:
        RosterSeat::Members& _members;
    };

    /// Keeps the order of the members.
    void CloseGaps() {
        std::vector<RosterSeat::Entry>& entries = _members.entries;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].seat == nullptr) continue;
            if (kept != i) {
                entries[kept] = entries[i];
                entries[kept].seat->_index = kept;
            }
            ++kept;
        }
        entries.resize(kept);
        _members.gaps = 0;
    }

    RosterSeat::Members _members;
};

}  // namespace crystalhold
