/*
 * Passes control between coroutines and settles what becomes of one whose owner lets go. Parent
 * and child links let the end of a task resume its waiter, and let a stop travel down to what it
 * awaits. Stopped coroutines are handed to the Scheduler, which frees their frames.
 */
#include "engine/core/task.h"

#include "engine/core/log.h"
#include "engine/core/run_scoped.h"
#include "engine/core/scheduler.h"

namespace crystalhold {

std::coroutine_handle<> detail::TaskState::Finish() noexcept {
    done = true;
    if (unattended && error) Log::Unobserved(std::exchange(error, nullptr));
    if (parent == nullptr) return std::noop_coroutine();

    TaskState& waiting = *std::exchange(parent, nullptr);
    waiting.child = nullptr;
    return waiting.stopped ? std::noop_coroutine() : waiting.frame;
}

void detail::TaskState::Await(TaskState& awaited) {
    child = &awaited;
    awaited.parent = this;
    // A task may be stopped while it is running; the stop reaches the child that it awaits next
    // only here.
    if (stopped) Stop();
}

void detail::TaskState::Stop() {
    stopped = true;
    if (child != nullptr && !child->shielded) child->Stop();
}

AnyTask& AnyTask::operator=(AnyTask&& other) noexcept {
    // Taken before Reset, so that moving a task onto itself keeps it.
    detail::TaskState* incoming = std::exchange(other._state, nullptr);
    Reset();
    _state = incoming;
    return *this;
}

void AnyTask::Reset() {
    detail::TaskState* state = std::exchange(_state, nullptr);
    if (state == nullptr) return;

    // A shielded task runs on after this, and must not resume a waiter that has let go of it.
    state->parent = nullptr;
    if (state->done) {
        if (state->error) Log::Unobserved(state->error);
        state->frame.destroy();
    } else if (state->shielded) {
        // Cleared, so that the next owner's Reset stops the task instead of detaching it again.
        state->shielded = false;
        Detach(AnyTask(*state));
    } else {
        RunScoped<Scheduler>().Discard(*state);
    }
}

void TaskGroup::Add(AnyTask task) {
    std::erase_if(_tasks, [](const AnyTask& kept) { return !kept.isRunning(); });
    if (!task.isRunning()) return;
    task._state->unattended = true;
    _tasks.push_back(std::move(task));
}

void TaskGroup::StopAll() {
    // Emptied first, because what a stopped task leaves behind may add to this group.
    const auto stopping = std::exchange(_tasks, {});
}

void Detach(AnyTask task) {
    RunScoped<Scheduler>().Adopt(std::move(task));
}

}  // namespace crystalhold
