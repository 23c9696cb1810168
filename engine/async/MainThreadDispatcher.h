#pragma once

#include <functional>

namespace engine {

// Work from other threads (a library callback, a finished worker) is posted here and runs on the
// main thread at the start of the next frame. Nothing off the main thread may complete a task.
class MainThreadDispatcher {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far; work posted while draining waits for the next drain.
    static void Drain();
    static void Clear();
};

}  // namespace engine
