#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/PixelImage.h"

namespace engine {

namespace detail {
std::uint64_t TrackWorkerResult(std::function<void()> cancel);
void UntrackWorkerResult(std::uint64_t id);
}  // namespace detail

// Decodes a JPEG or PNG (as DecodeImage) on the engine's worker thread, so a large picture costs
// the frame loop nothing. The result, or the ImageFormatException, reaches the task through the
// main-thread queue at the start of a later frame; it never completes inside the call. The picture
// comes as a handle, never copied on the way: the awaiter may move its pixels out.
Task<std::shared_ptr<PixelImage>> DecodeImageInBackground(std::string bytes, ImageLimits limits = {});

// Runs `job` on that worker thread, after the jobs given before it. The job may touch nothing the
// main thread owns: what it makes goes back through MainThreadDispatcher::Post.
void RunOnWorkerThread(std::function<void()> job);

// A result the worker thread owes a waiting task. The worker's post completes it; an engine reset
// that comes first (it drops the posts) ends it as cancelled, as it ends the frame waits, so the
// coroutines waiting for it unwind instead of waiting for ever. Main thread only.
template <class T>
class WorkerResult {
public:
    WorkerResult() : _id(detail::TrackWorkerResult([source = _source]() mutable { source.TrySetCanceled(); })) {}
    Task<T> GetTask() const { return _source.GetTask(); }
    // From the worker's post. False when a reset already ended it.
    template <class U>
    bool TrySetResult(U&& value) {
        detail::UntrackWorkerResult(_id);
        return _source.TrySetResult(std::forward<U>(value));
    }
    bool TrySetException(std::exception_ptr error) {
        detail::UntrackWorkerResult(_id);
        return _source.TrySetException(std::move(error));
    }

private:
    TaskCompletionSource<T> _source;
    std::uint64_t _id;
};

// Ends every result still owed as cancelled (the engine reset does this).
void CancelPendingWorkerResults();

}  // namespace engine
