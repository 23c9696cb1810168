#pragma once

// Awaitable tasks on the main thread.
//
// - A Task coroutine starts at once: calling it runs the body up to its first wait on something
//   not yet complete (initial_suspend never suspends).
// - Awaiting a finished task continues in the same call; finishing a task resumes its awaiter
//   inside the finishing call (symmetric transfer from final_suspend).
// - Three endings: a value, cancelled (OperationCanceledException), failed (any other exception).
// - The coroutine frame destroys itself at its final suspend; the result lives in a shared state
//   that the Task handles and completion sources point at.
// - A failure nobody observed (never awaited, never forgotten) is handed to the unobserved-exception
//   handler when the last handle to it goes away.
//
// Coroutine parameters must be taken by value, and a capturing lambda must not itself be a
// coroutine: its captures live in the closure, not in the frame.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/base/Exceptions.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Canceled, Faulted };

// Receives failures of forgotten or abandoned tasks. The default logs cancellations at debug level
// and everything else at error level with its type and message.
using UnobservedExceptionHandler = std::function<void(std::exception_ptr)>;
void SetUnobservedExceptionHandler(UnobservedExceptionHandler handler);
void ResetUnobservedExceptionHandler();
void PublishUnobservedException(std::exception_ptr error);

namespace detail {

struct Unit {};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, Unit, T>;

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    TaskStatus Status() const { return _status; }
    bool IsCompleted() const { return _status != TaskStatus::Pending; }
    const std::exception_ptr& Error() const { return _error; }
    void MarkObserved() { _observed = true; }

    // Sets the ending; returns false when it already had one.
    bool TrySetError(std::exception_ptr error);

    // Runs `callback` when the task ends (at once when it already has).
    void OnCompleted(std::function<void()> callback);
    // The single coroutine awaiting this task.
    void SetAwaiter(std::coroutine_handle<> awaiter) { _awaiter = awaiter; }

    // Called from outside any coroutine: runs callbacks, then resumes the awaiter.
    void RunContinuations();
    // Called from final_suspend: runs callbacks and hands back the awaiter to transfer to.
    std::coroutine_handle<> TakeContinuationsForTransfer();

    void RethrowIfNotSucceeded() {
        _observed = true;
        if (_status == TaskStatus::Canceled || _status == TaskStatus::Faulted) std::rethrow_exception(_error);
    }

protected:
    void MarkSucceeded() { _status = TaskStatus::Succeeded; }

private:
    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _error;
    bool _observed = false;
    std::vector<std::function<void()>> _callbacks;
    std::coroutine_handle<> _awaiter;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    template <class U>
    bool TrySetValue(U&& value) {
        if (IsCompleted()) return false;
        _value.emplace(std::forward<U>(value));
        MarkSucceeded();
        return true;
    }
    TaskValue<T>& Value() { return *_value; }

private:
    std::optional<TaskValue<T>> _value;
};

template <class T>
class TaskPromise;

}  // namespace detail

template <class T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using State = detail::TaskState<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsValid() const { return static_cast<bool>(_state); }
    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Succeeded; }
    bool IsCompleted() const { return !_state || _state->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    std::exception_ptr Error() const { return _state ? _state->Error() : nullptr; }

    // The result of a finished task; rethrows its failure or cancellation.
    decltype(auto) GetResult() const {
        if (!IsCompleted()) throw InvalidOperationException("The task has not finished yet.");
        if constexpr (std::is_void_v<T>) {
            if (_state) _state->RethrowIfNotSucceeded();
        } else {
            _state->RethrowIfNotSucceeded();
            return static_cast<const T&>(_state->Value());
        }
    }

    // Nobody will wait for this task: a failure goes to the unobserved-exception handler, even
    // one thrown before the task's first wait.
    void Forget() const {
        if (!_state) return;
        _state->MarkObserved();
        auto state = _state;
        _state->OnCompleted([state] {
            if (state->Status() == TaskStatus::Canceled || state->Status() == TaskStatus::Faulted)
                PublishUnobservedException(state->Error());
        });
    }

    // Runs `callback` when the task ends, in the ending call (at once when it already has).
    void ContinueWith(std::function<void()> callback) const {
        if (!_state) {
            callback();
            return;
        }
        _state->OnCompleted(std::move(callback));
    }

    // Marks a failure as seen so it is never reported as unobserved.
    void MarkObserved() const {
        if (_state) _state->MarkObserved();
    }

    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<State>();
        state->TrySetError(std::move(error));
        return Task(state);
    }
    static Task FromCanceled() { return FromException(std::make_exception_ptr(OperationCanceledException())); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        auto state = std::make_shared<State>();
        state->TrySetValue(std::move(value));
        return Task(state);
    }

    template <class U = T>
        requires std::is_void_v<U>
    static Task CompletedTask() {
        auto state = std::make_shared<State>();
        state->TrySetValue(detail::Unit{});
        return Task(state);
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->IsCompleted(); }
        void await_suspend(std::coroutine_handle<> awaiting) { state->SetAwaiter(awaiting); }
        decltype(auto) await_resume() {
            if constexpr (std::is_void_v<T>) {
                if (state) state->RethrowIfNotSucceeded();
            } else {
                state->RethrowIfNotSucceeded();
                if constexpr (std::is_copy_constructible_v<T>)
                    return T(state->Value());
                else
                    return T(std::move(state->Value()));
            }
        }
    };

    Awaiter operator co_await() const { return Awaiter{_state}; }

    const std::shared_ptr<State>& StateForInternalUse() const { return _state; }

private:
    std::shared_ptr<State> _state;
};

namespace detail {

template <class T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : _state(std::make_shared<TaskState<T>>()) {}

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            // Hold the state past the frame: the frame goes first, then its awaiter runs on.
            auto state = self.promise()._state;
            self.destroy();
            std::coroutine_handle<> next;
            try {
                next = state->TakeContinuationsForTransfer();
            } catch (...) {
                PublishUnobservedException(std::current_exception());
            }
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() { _state->TrySetError(std::current_exception()); }

    Task<T> get_return_object() { return Task<T>(_state); }

protected:
    std::shared_ptr<TaskState<T>> _state;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    template <class U>
    void return_value(U&& value) {
        this->_state->TrySetValue(std::forward<U>(value));
    }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() { this->_state->TrySetValue(Unit{}); }
};

}  // namespace detail

// A task completed from outside: to bridge callbacks (an ad closed, a dialog answered).
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state->IsCompleted(); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        auto state = _state;  // a continuation may destroy this source
        if (!state->TrySetValue(std::move(value))) return false;
        state->RunContinuations();
        return true;
    }

    template <class U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        auto state = _state;
        if (!state->TrySetValue(detail::Unit{})) return false;
        state->RunContinuations();
        return true;
    }

    bool TrySetException(std::exception_ptr error) {
        auto state = _state;
        if (!state->TrySetError(std::move(error))) return false;
        state->RunContinuations();
        return true;
    }

    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

// Shorthands for already finished tasks.
inline Task<void> CompletedTask() { return Task<void>::CompletedTask(); }
template <class T>
Task<T> FromResult(T value) {
    return Task<T>::FromResult(std::move(value));
}
template <class T = void>
Task<T> FromCanceled() {
    return Task<T>::FromCanceled();
}
template <class T = void>
Task<T> FromException(std::exception_ptr error) {
    return Task<T>::FromException(std::move(error));
}

}  // namespace engine
