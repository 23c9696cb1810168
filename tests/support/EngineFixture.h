#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace enginetest {

// Keeps test output readable: the log goes to a capture sink only, unless PUZZLE_TEST_LOG is set.
class QuietLogEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
};

// Steps the real frame loop with a chosen delta.
class FrameDriver {
public:
    explicit FrameDriver(double deltaTime = 0.05) : _deltaTime(deltaTime) {}
    void Step(int frames = 1);
    void Step(int frames, double deltaTime);
    // Steps until `done` holds; returns the number of frames taken, or -1 after `maxFrames`.
    int StepUntil(const std::function<bool()>& done, int maxFrames = 1000);
    // For work on another thread or a socket: steps until `done` holds, letting a little real time
    // pass between frames. Bounded by wall time, never by a frame count, so a loaded machine only
    // makes it slower; `timeout` is there to end a hang. Returns the frames taken, or -1.
    int StepUntilReal(const std::function<bool()>& done,
                      std::chrono::steady_clock::duration timeout = std::chrono::seconds(60));

private:
    double _deltaTime;
};

// Base fixture: a clean engine before and after each test, the log captured, and failures of
// forgotten tasks collected instead of logged.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> UnobservedMessages() const;

    std::shared_ptr<engine::CaptureLogSink> _log;
    std::vector<std::exception_ptr> _unobserved;
    FrameDriver _frames;
};

}  // namespace enginetest
