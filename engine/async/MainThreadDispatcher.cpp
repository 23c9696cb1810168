#include "engine/async/MainThreadDispatcher.h"

#include <mutex>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

namespace {
std::mutex s_mutex;
std::vector<std::function<void()>> s_queue;
}  // namespace

void MainThreadDispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(s_mutex);
    s_queue.push_back(std::move(work));
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(s_mutex);
        work.swap(s_queue);
    }
    for (auto& item : work) {
        try {
            item();
        } catch (...) {
            PublishUnobservedException(std::current_exception());
        }
    }
}

void MainThreadDispatcher::Clear() {
    std::lock_guard lock(s_mutex);
    s_queue.clear();
}

}  // namespace engine
