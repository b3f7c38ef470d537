/*
 * Suspends a task until a condition holds. Begin seats the wait on its phase's roster, the
 * Scheduler tests it there through ResumeIfOver, and await_resume then returns or throws inside
 * the task. Delays are conditions on a clock and the frame count.
 */
#include "engine/core/wait.h"

#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace crystalhold {
namespace {

Wait DelayOn(double (*clock)(), float seconds, CancellationToken token) {
    // Frame times are floats; without the allowance a delay of a whole number of frames could take one more.
    constexpr double allowance = 1e-6;
    // The end is fixed when the wait is made, not when it is awaited. Delay(0) made in frame 10
    // ends in frame 11 at the earliest, through the frame test.
    return WaitUntil([clock, end = clock() + seconds - allowance,
                      frame = Time::frameCount()] { return Time::frameCount() > frame && clock() >= end; },
                     std::move(token));
}

}  // namespace

void Wait::await_resume() const {
    if (_error) std::rethrow_exception(_error);
    _token.ThrowIfCancelled();
}

void Wait::Begin(detail::TaskState& task) {
    _task = &task;
    RunScoped<Scheduler>().waits(_phase).Join(*this, _seat);
}

void Wait::ResumeIfOver() {
    if (_task->stopped) return;
    try {
        if (!_token.isCancelled() && !_isOver()) return;
    } catch (...) {
        // Kept for await_resume, so that the error reaches the awaiting task and does not break
        // off the visit.
        _error = std::current_exception();
    }
    // Must come before the resume, which may run the task on and destroy this wait.
    _seat.Leave();
    _task->frame.resume();
}

Wait NextFrame(CancellationToken token) {
    return WaitUntil([frame = Time::frameCount()] { return Time::frameCount() > frame; }, std::move(token));
}

Wait NextFixedStep(CancellationToken token) {
    return {Wait::Phase::FixedStep, [] { return true; }, std::move(token)};
}

Wait Delay(float seconds, CancellationToken token) {
    return DelayOn(&Time::time, seconds, std::move(token));
}

Wait RealDelay(float seconds, CancellationToken token) {
    return DelayOn(&Time::realTime, seconds, std::move(token));
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return {Wait::Phase::Frame, std::move(condition), std::move(token)};
}

}  // namespace crystalhold
