/*
 * Drives the engine's frame loop by hand for tests and resets the engine around each one. The
 * stepping helpers all go through PlayerLoop::Tick on the calling thread. Both waiting forms test
 * the condition before each tick, so they return 0 with no frame run when it already holds.
 */
#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <thread>

#include "engine/async/Task.h"
#include "engine/core/PlayerLoop.h"

namespace enginetest {

void QuietLogEnvironment::SetUp() {
    engine::Log::ClearSinks();
    if (std::getenv("PUZZLE_TEST_LOG")) engine::Log::AddSink(std::make_shared<engine::StderrLogSink>());
}

void FrameDriver::Step(int frames) { Step(frames, _deltaTime); }

void FrameDriver::Step(int frames, double deltaTime) {
    for (int i = 0; i < frames; ++i) engine::PlayerLoop::Tick(deltaTime);
}

int FrameDriver::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return i;
        engine::PlayerLoop::Tick(_deltaTime);
    }
    // The last tick may have met the condition, so it is tested once more: with maxFrames 3,
    // success after the third tick returns 3, not -1.
    return done() ? maxFrames : -1;
}

int FrameDriver::StepUntilReal(const std::function<bool()>& done, std::chrono::steady_clock::duration timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (int frames = 0;; ++frames) {
        if (done()) return frames;
        // Tested after done(), so a condition found true past the deadline still counts as
        // success.
        if (std::chrono::steady_clock::now() > deadline) return -1;
        engine::PlayerLoop::Tick(_deltaTime);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void EngineTest::SetUp() {
    engine::ResetEngineState();
    _log = std::make_shared<engine::CaptureLogSink>();
    engine::Log::AddSink(_log);
    engine::SetUnobservedExceptionHandler([this](std::exception_ptr e) { _unobserved.push_back(e); });
}

void EngineTest::TearDown() {
    engine::ResetEngineState();
    engine::Log::RemoveSink(_log);
}

std::vector<std::string> EngineTest::UnobservedMessages() const {
    std::vector<std::string> messages;
    for (auto& e : _unobserved) messages.push_back(engine::DescribeException(e));
    return messages;
}

}  // namespace enginetest
