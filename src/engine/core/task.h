#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace crystalhold {

namespace detail {

/// What the engine knows of a coroutine, whatever it returns.
struct TaskState {
    std::coroutine_handle<> frame;
    TaskState* parent = nullptr;  ///< The task that awaits this one.
    TaskState* child = nullptr;   ///< The task that this one awaits.
    std::exception_ptr error;
    bool done = false;
    bool stopped = false;     ///< Never to be resumed; the frame is freed at the end of the engine's frame.
    bool shielded = false;    ///< Runs on when its owner lets go of it.
    bool unattended = false;  ///< Nobody will ask for the result.

    struct Finisher : std::suspend_always {
        TaskState* state;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return state->Finish(); }
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    Finisher final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    /// Answers the coroutine to run next.
    std::coroutine_handle<> Finish() noexcept;
    void Await(TaskState& awaited);
    void Stop();
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
    void return_value(T result) { value.emplace(std::move(result)); }
};

template <>
struct TaskResult<void> : TaskState {
    void return_void() {}
};

}  // namespace detail

/// Owns a coroutine without knowing its result type. See Task.
class AnyTask {
public:
    AnyTask() = default;
    AnyTask(AnyTask&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    AnyTask& operator=(AnyTask&& other) noexcept;
    ~AnyTask() { Reset(); }

    bool isRunning() const { return _state != nullptr && !_state->done; }

    /// Stops the coroutine at its current wait, or at its next one when it is the caller.
    void Reset();

protected:
    explicit AnyTask(detail::TaskState& state) : _state(&state) {}

    detail::TaskState* _state = nullptr;

private:
    friend class TaskGroup;
};

/// The engine's one coroutine type. It runs at once, up to its first wait (see wait.h).
///
/// A Task owns its coroutine: destroying it stops the coroutine, and whatever that awaits. So every task is awaited,
/// kept in a member, given to a component (`StartRoutine`, `StartTask`) or given to the engine (`Detach`). An exception
/// reaches whoever awaits the task, or else `Log::Unobserved`.
///
/// The caller's stack is gone after the first wait: a coroutine takes its arguments by value and is never a lambda
/// with captures.
template <class T = void>
class [[nodiscard]] Task : public AnyTask {
public:
    struct promise_type : detail::TaskResult<T> {
        Task get_return_object() {
            this->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(*this);
        }
    };

    Task() = default;

    /// Makes the coroutine run to its end even when its owner is stopped or destroyed first.
    Task Shielded() && {
        _state->shielded = true;
        return std::move(*this);
    }

    /// The result of a task that has ended, or its exception. Can be taken once.
    T TakeResult() {
        if (_state->error) std::rethrow_exception(std::exchange(_state->error, nullptr));
        if constexpr (!std::is_void_v<T>) return std::move(*static_cast<promise_type*>(_state)->value);
    }

    auto operator co_await() && { return Awaiter{std::move(*this)}; }

private:
    struct Awaiter;

    explicit Task(promise_type& promise) : AnyTask(promise) {}
};

template <class T>
struct Task<T>::Awaiter {
    Task task;

    bool await_ready() const { return !task.isRunning(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        waiting.promise().Await(*task._state);
    }

    T await_resume() { return task.TakeResult(); }
};

/// Owns tasks that nobody awaits, and stops them when it is destroyed.
class TaskGroup {
public:
    void Add(AnyTask task);
    void StopAll();

private:
    std::vector<AnyTask> _tasks;
};

/// Fire and forget: the task runs until it ends or the engine does. It must not use anything that can die before it.
void Detach(AnyTask task);

}  // namespace crystalhold
