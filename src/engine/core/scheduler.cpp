#include "engine/core/scheduler.h"

namespace crystalhold {

void Scheduler::Resume(Wait::Phase phase) {
    waits(phase).Visit([](Wait& wait) { wait.ResumeIfOver(); });
}

void Scheduler::Adopt(AnyTask task) {
    _adopted = true;
    _detached.Add(std::move(task));
}

void Scheduler::Discard(detail::TaskState& task) {
    task.Stop();
    task.unattended = true;
    if (_freeing) {
        // Owned by a frame that is being freed: like any local, it dies before those that were made before it.
        task.frame.destroy();
    } else {
        _discarded.push_back(&task);
    }
}

void Scheduler::FreeDiscarded() {
    _freeing = true;
    for (detail::TaskState* task : std::exchange(_discarded, {})) task->frame.destroy();
    _freeing = false;
}

void Scheduler::StopAll() {
    // Freeing a frame hands the shielded tasks that it awaited to this scheduler.
    do {
        _adopted = false;
        _detached.StopAll();
        FreeDiscarded();
    } while (_adopted);
}

}  // namespace crystalhold
