/*
 * Gives network tests their own data folders and a local HTTP server with scripted replies. The
 * server listens on its own thread, and its handler shares the answers, the recorded requests and
 * the release flag with the test under one mutex. A test scripts its answers, starts a request,
 * steps frames through AwaitNetwork until the task ends, and then reads what the server received.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "tests/support/EngineFixture.h"

namespace deviceservicestest {

// A clean engine with the persistent and cache folders in a fresh temporary folder.
class DeviceServicesTest : public enginetest::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes running side by side apart, and the test name
        // separates the tests within one process.
        _folder =
            std::filesystem::temp_directory_path() / ("puzzle-services2-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A crashed run may have left a folder under the same name, so the test starts by emptying
        // it.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder / "cache");
        // Both paths are read before they are overwritten, so that TearDown can put them back.
        _previousPersistent = engine::Application::PersistentDataPath();
        _previousCache = engine::Application::TemporaryCachePath();
        engine::Application::SetPersistentDataPath(_folder.string());
        engine::Application::SetTemporaryCachePath((_folder / "cache").string());
    }
    void TearDown() override {
        // The engine is reset while the test's folders still exist; only then do the paths change
        // back and the folder go.
        EngineTest::TearDown();
        engine::Application::SetPersistentDataPath(_previousPersistent);
        engine::Application::SetTemporaryCachePath(_previousCache);
        std::filesystem::remove_all(_folder);
    }

    std::string Folder() const { return _folder.string(); }

    // Steps frames until the task ends; sockets need real time, so each frame sleeps a little.
    template <class T>
    void AwaitNetwork(const engine::Task<T>& task) {
        // A result of -1 means the wait timed out. The assertion then leaves only this helper, so
        // the calling test carries on unless it checks for the failure.
        int frames = _frames.StepUntilReal([&] { return task.IsCompleted(); });
        ASSERT_GE(frames, 0) << "the request never ended";
    }

protected:
    std::filesystem::path _folder;

private:
    std::string _previousPersistent, _previousCache;
};

// A loopback HTTP server that records every request and answers by path from a script. Any
// address of 127.0.0.0/8 serves: 127.0.0.2 stands for a host the partner client must not reach.
class RecordingServer {
public:
    struct Received {
        std::string Method, Path, ContentType, Body;
    };
    struct Answer {
        Answer(int status = 200, std::string body = {}, bool hold = false, std::string location = {})
            : Status(status), Body(std::move(body)), Hold(hold), Location(std::move(location)) {}
        int Status = 200;
        std::string Body;
        // Held until Release() (or 3 s), to run a client past its time-out.
        bool Hold = false;
        // Sent as the Location header when set (for redirects).
        std::string Location;
    };

    explicit RecordingServer(std::string host = "127.0.0.1") : _host(std::move(host)) {
        auto handle = [this](const httplib::Request& req, httplib::Response& res) {
            Answer answer;
            {
                // Recording the request and copying its answer happen under one lock and before
                // any hold, so a held request already shows in ReceivedRequests(). A path with no
                // script keeps the default answer: status 200 and no body.
                std::lock_guard lock(_mutex);
                _received.push_back({req.method, req.path, req.get_header_value("Content-Type"), req.body});
                if (auto it = _answers.find(req.path); it != _answers.end()) answer = it->second;
            }
            if (answer.Hold) {
                std::unique_lock lock(_mutex);
                // Waiting gives up the mutex, so the test can still call SetAnswer,
                // ReceivedRequests and Release. The predicate also covers a Release() that came
                // before the wait.
                _gate.wait_for(lock, std::chrono::seconds(3), [this] { return _released; });
            }
            res.status = answer.Status;
            if (!answer.Location.empty()) res.set_header("Location", answer.Location);
            if (!answer.Body.empty()) res.set_content(answer.Body, "application/json");
        };
        _server.Post(R"(/.*)", handle);
        _server.Get(R"(/.*)", handle);
        _server.set_tcp_nodelay(true);
        // The system picks a free port, so several servers can run at once. Binding comes before
        // the thread starts, so the port is known and a failure can be thrown from the
        // constructor.
        _port = _server.bind_to_any_port(_host);
        if (_port < 0) throw std::runtime_error("The test server could not listen on " + _host);
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~RecordingServer() {
        // Held handlers are let go first; otherwise stopping and joining could wait out their 3
        // seconds.
        Release();
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }

    std::string Base() const { return "http://" + _host + ":" + std::to_string(_port) + "/api/"; }
    // `path` is matched against the whole request path, so a request to Base() + "x" is scripted
    // as "/api/x". A second answer for the same path replaces the first.
    void SetAnswer(const std::string& path, Answer answer) {
        std::lock_guard lock(_mutex);
        _answers[path] = std::move(answer);
    }
    std::vector<Received> ReceivedRequests() {
        std::lock_guard lock(_mutex);
        return _received;
    }
    void Release() {
        std::lock_guard lock(_mutex);
        // Stays set for the server's lifetime, so requests with Hold that arrive later are
        // answered without waiting.
        _released = true;
        _gate.notify_all();
    }

private:
    std::string _host;
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _gate;
    bool _released = false;
    std::map<std::string, Answer> _answers;
    std::vector<Received> _received;
};

}  // namespace deviceservicestest
