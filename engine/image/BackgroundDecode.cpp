#include "engine/image/BackgroundDecode.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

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

}  // namespace

void RunOnWorkerThread(std::function<void()> job) { Worker::Instance().Run(std::move(job)); }

Task<std::shared_ptr<PixelImage>> DecodeImageInBackground(std::string bytes, ImageLimits limits) {
    TaskCompletionSource<std::shared_ptr<PixelImage>> done;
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
