/*
 * Each delivery starts a coroutine that waits and then calls the callback, and Forget leaves it
 * running with nobody awaiting it.
 */
#include "engine/clients/FrameDelivery.h"

#include "engine/async/FrameWaits.h"

namespace engine {

namespace {

// The callback is taken by value, so the coroutine holds its own copy across the wait.
Task<void> AfterFrames(int frames, std::function<void()> callback) {
    co_await DelayFrame(frames);
    callback();
}

Task<void> AfterSeconds(double seconds, DelayType type, std::function<void()> callback) {
    co_await Delay(seconds, type);
    callback();
}

}  // namespace

void DeliverAfterFrames(int frames, std::function<void()> callback) {
    // Negative counts also run the callback here, before the caller gets control back.
    if (frames <= 0) {
        callback();
        return;
    }
    AfterFrames(frames, std::move(callback)).Forget();
}

void DeliverAfterGameSeconds(double seconds, std::function<void()> callback) {
    AfterSeconds(seconds, DelayType::DeltaTime, std::move(callback)).Forget();
}

void DeliverAfterUnscaledSeconds(double seconds, std::function<void()> callback) {
    AfterSeconds(seconds, DelayType::UnscaledDeltaTime, std::move(callback)).Forget();
}

}  // namespace engine
