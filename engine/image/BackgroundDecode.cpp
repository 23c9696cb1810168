#include "engine/image/BackgroundDecode.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/async/MainThreadDispatcher.h"

namespace engine {

namespace {

// One thread, started on first use, taking jobs in order. At exit it finishes the job in hand,
// drops the rest and is joined before the main-thread queue it posts to goes.
class Worker {
public:
    static Worker& Instance() {
        static Worker worker;
        return worker;
    }
    ~Worker() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            _jobs.clear();
        }
        _wake.notify_all();
        if (_thread.joinable()) _thread.join();
    }

    void Run(std::function<void()> job) {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
            if (!_thread.joinable()) _thread = std::thread([this] { Loop(); });
        }
        _wake.notify_one();
    }

private:
    void Loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
                if (_stopping) return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            job();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    std::thread _thread;
    bool _stopping = false;
};

struct PendingResults {
    std::uint64_t Next = 1;
    std::unordered_map<std::uint64_t, std::function<void()>> Cancels;
};

PendingResults& Pending() {
    static PendingResults pending;
    return pending;
}

}  // namespace

std::uint64_t detail::TrackWorkerResult(std::function<void()> cancel) {
    auto& pending = Pending();
    const std::uint64_t id = pending.Next++;
    pending.Cancels.emplace(id, std::move(cancel));
    return id;
}

void detail::UntrackWorkerResult(std::uint64_t id) { Pending().Cancels.erase(id); }

void CancelPendingWorkerResults() {
    // A cancelled waiter may ask for more work; that is ended too, a few rounds deep.
    for (int round = 0; round < 16 && !Pending().Cancels.empty(); ++round) {
        auto cancels = std::move(Pending().Cancels);
        Pending().Cancels.clear();
        for (auto& [id, cancel] : cancels) cancel();
    }
    Pending().Cancels.clear();
}

void RunOnWorkerThread(std::function<void()> job) { Worker::Instance().Run(std::move(job)); }

Task<std::shared_ptr<PixelImage>> DecodeImageInBackground(std::string bytes, ImageLimits limits) {
    WorkerResult<std::shared_ptr<PixelImage>> done;
    Worker::Instance().Run([bytes = std::move(bytes), limits, done]() mutable {
        std::shared_ptr<PixelImage> image;
        std::exception_ptr error;
        try {
            image = std::make_shared<PixelImage>(
                DecodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, limits));
        } catch (...) {
            error = std::current_exception();
        }
        // The bytes go here, on the worker, not in the main thread's frame.
        std::string().swap(bytes);
        MainThreadDispatcher::Post([done, image = std::move(image), error]() mutable {
            if (error)
                done.TrySetException(error);
            else
                done.TrySetResult(std::move(image));
        });
    });
    return done.GetTask();
}

}  // namespace engine
