#include "engine/async/Task.h"

#include <mutex>

#include "engine/base/Log.h"

namespace engine {

namespace {

void DefaultUnobservedHandler(std::exception_ptr error) {
    // Destroying an owner routinely cancels forgotten work; that's not worth more than a debug line.
    if (IsCancellation(error))
        Log::Debug("Forgotten task canceled: " + DescribeException(error));
    else
        Log::Error("Unobserved task exception: " + DescribeException(error));
}

UnobservedExceptionHandler& Handler() {
    static UnobservedExceptionHandler handler = DefaultUnobservedHandler;
    return handler;
}

}  // namespace

void SetUnobservedExceptionHandler(UnobservedExceptionHandler handler) {
    Handler() = handler ? std::move(handler) : DefaultUnobservedHandler;
}

void ResetUnobservedExceptionHandler() { Handler() = DefaultUnobservedHandler; }

void PublishUnobservedException(std::exception_ptr error) {
    auto handler = Handler();
    try {
        handler(error);
    } catch (...) {
        // A handler that throws must not take the frame loop down with it.
        DefaultUnobservedHandler(std::current_exception());
    }
}

namespace detail {

TaskStateBase::~TaskStateBase() {
    if (_status == TaskStatus::Faulted && !_observed) PublishUnobservedException(_error);
}

bool TaskStateBase::TrySetError(std::exception_ptr error) {
    if (IsCompleted()) return false;
    _error = std::move(error);
    _status = IsCancellation(_error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    return true;
}

void TaskStateBase::OnCompleted(std::function<void()> callback) {
    if (IsCompleted())
        callback();
    else
        _callbacks.push_back(std::move(callback));
}

std::coroutine_handle<> TaskStateBase::TakeContinuationsForTransfer() {
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    auto awaiter = std::exchange(_awaiter, nullptr);
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (...) {
            PublishUnobservedException(std::current_exception());
        }
    }
    return awaiter;
}

void TaskStateBase::RunContinuations() {
    if (auto awaiter = TakeContinuationsForTransfer()) awaiter.resume();
}

}  // namespace detail

}  // namespace engine
