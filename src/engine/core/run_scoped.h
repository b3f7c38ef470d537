#pragma once

namespace crystalhold {

namespace detail {

template <class T>
inline T* runScopedSlot = nullptr;

void AtRunEnd(void (*destroy)());

/// Destroys every run-scoped object, the newest first.
void EndRun();

}  // namespace detail

/// The one `T` of this run of the engine: made on first use and destroyed with the Engine, after all scene objects and
/// tasks. All game-wide state lives here instead of in static variables, so a process can start the game again and
/// find nothing left over. Costs a load and a branch.
template <class T>
T& RunScoped() {
    if (detail::runScopedSlot<T> == nullptr) [[unlikely]] {
        detail::runScopedSlot<T> = new T();
        detail::AtRunEnd([] {
            delete detail::runScopedSlot<T>;
            detail::runScopedSlot<T> = nullptr;
        });
    }
    return *detail::runScopedSlot<T>;
}

}  // namespace crystalhold
