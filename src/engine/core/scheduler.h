#pragma once

#include <vector>

#include "engine/core/roster.h"
#include "engine/core/task.h"
#include "engine/core/wait.h"

namespace crystalhold {

/// Resumes waiting tasks for the Engine, owns the detached ones, and frees those that were stopped.
class Scheduler {
public:
    Roster<Wait>& waits(Wait::Phase phase) { return phase == Wait::Phase::Frame ? _frameWaits : _stepWaits; }

    void Resume(Wait::Phase phase);
    void Adopt(AnyTask task);

    /// Stops a coroutine. It may be on the call stack, so its frame is kept until `FreeDiscarded`.
    void Discard(detail::TaskState& task);

    /// Only while no coroutine is running.
    void FreeDiscarded();

    void StopAll();

private:
    Roster<Wait> _frameWaits;
    Roster<Wait> _stepWaits;
    TaskGroup _detached;
    std::vector<detail::TaskState*> _discarded;
    bool _freeing = false;
    bool _adopted = false;
};

}  // namespace crystalhold
