#pragma once

#include <coroutine>
#include <functional>

#include "engine/core/cancellation.h"
#include "engine/core/roster.h"
#include "engine/core/task.h"

namespace crystalhold {

/// What a Task awaits to let time pass. A wait always suspends, and is then tested once a frame, after `Update`, in the
/// order in which the waits began. One whose token is cancelled ends by throwing OperationCancelled.
class [[nodiscard]] Wait {
public:
    enum class Phase { Frame, FixedStep };

    Wait(Phase phase, std::function<bool()> isOver, CancellationToken token)
        : _phase(phase), _isOver(std::move(isOver)), _token(std::move(token)) {}

    bool await_ready() const { return _token.isCancelled(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Begin(waiting.promise());
    }

    void await_resume() const;

private:
    friend class Scheduler;

    void Begin(detail::TaskState& task);
    void ResumeIfOver();

    Phase _phase;
    std::function<bool()> _isOver;
    CancellationToken _token;
    std::exception_ptr _error;
    detail::TaskState* _task = nullptr;
    RosterSeat _seat;
};

Wait NextFrame(CancellationToken token = {});

/// Ends after the contacts of the fixed step that is running, or else of the next one; so never while the time scale
/// is 0.
Wait NextFixedStep(CancellationToken token = {});

/// Seconds of game time, and at least until the next frame.
Wait Delay(float seconds, CancellationToken token = {});

/// Seconds of real time, and at least until the next frame.
Wait RealDelay(float seconds, CancellationToken token = {});

/// The condition is first tested later in this frame, or in the next when this frame's tests have begun.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});

}  // namespace crystalhold
