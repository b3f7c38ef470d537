#pragma once

#include <cstdint>
#include <vector>

namespace crystalhold {

/// The base of whatever a Handle can refer to. Each living one holds a slot in a table of generations, and its
/// destruction moves that slot on to the next generation.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

private:
    template <class>
    friend class Handle;

    // Never reset, so that a handle left from an earlier run of the engine is stale too.
    static inline std::vector<std::uint32_t> _generations;
    static inline std::vector<std::uint32_t> _freeSlots;

    std::uint32_t _slot;
};

/// A reference to an object or a component that reads as null once that is gone, which is at the end of the frame in
/// which it was destroyed. It converts to and from `T*`. Keep one wherever a reference outlives a call and leaves its
/// own prefab; within a prefab plain pointers are safe, because its parts die together.
template <class T>
class Handle {
public:
    Handle() = default;

    Handle(T* target) : _target(target) {
        if (target == nullptr) return;
        _slot = static_cast<const Tracked*>(target)->_slot;
        _generation = Tracked::_generations[_slot];
    }

    T* get() const { return _target != nullptr && Tracked::_generations[_slot] == _generation ? _target : nullptr; }
    /// The same as `get() == target` for a target that is not null, but it looks up the generation only on a match.
    bool refersTo(const T* target) const { return _target == target && get() != nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* _target = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace crystalhold
