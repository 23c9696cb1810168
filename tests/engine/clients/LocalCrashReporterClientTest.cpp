/*
 * Exceptions that escape a component's Update, and task failures nobody observes, must reach the
 * reporter's JSON lines log, but only while a reporter object exists. The fixture gives each test
 * its own temporary folder; a test builds a reporter on a path inside it, provokes a failure and
 * then looks at the file. Reporting starts with construction and stops with destruction, so the
 * scope of the reporter in a test decides which failures are recorded.
 */
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "engine/async/Task.h"
#include "engine/clients/analytics/JsonLinesLog.h"
#include "engine/clients/crash/LocalCrashReporterClient.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class ThrowsOnUpdate : public Component {
protected:
    void Update() override { throw std::runtime_error("board index out of range"); }
};

class LocalCrashReporterClientTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and
        // afterwards the pattern holds the name of the folder really made.
        std::string pattern = (std::filesystem::temp_directory_path() / "crash-reports-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(_folder);
    }
    std::string Path() const { return (_folder / "crash_report.jsonl").string(); }

    std::filesystem::path _folder;
};

TEST_F(LocalCrashReporterClientTest, AnExceptionEscapingAFrameIsReportedFatalOnceSetSo) {
    LocalCrashReporterClient reporter(Path());
    GameObject::Create("thrower")->AddComponent<ThrowsOnUpdate>();
    enginetest::FrameDriver frames;
    frames.Step();
    // The flag is read when a failure is reported: the throw in the first step is logged with
    // fatal false, the one in the second step with true.
    reporter.SetReportUncaughtExceptionsAsFatal(true);
    EXPECT_TRUE(reporter.ReportUncaughtExceptionsAsFatal());
    frames.Step();

    const auto lines = JsonLinesLog::ReadAll(Path());
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_EQ(line["kind"], "crash");
        EXPECT_EQ(line["name"], "uncaught_exception");
        // Parameters are logged as a list of name and value pairs, so [0][1] is the value of the
        // first one.
        EXPECT_NE(line["params"][0][1].get<std::string>().find("board index out of range"), std::string::npos)
            << line.dump();
    }
    EXPECT_EQ(lines[0]["fatal"], false);
    EXPECT_EQ(lines[1]["fatal"], true);
}

TEST_F(LocalCrashReporterClientTest, AnUnobservedTaskFailureIsReportedFromAnyThreadButACancellationIsNot) {
    LocalCrashReporterClient reporter(Path());
    reporter.SetReportUncaughtExceptionsAsFatal(true);
    // Dropped without being awaited, once on a worker thread.
    std::thread([] { (void)FromException<int>(std::make_exception_ptr(std::logic_error("save lost"))); }).join();
    (void)Task<void>::FromCanceled();

    const auto lines = JsonLinesLog::ReadAll(Path());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "unobserved_task_failure");
    EXPECT_EQ(lines[0]["fatal"], true);
    EXPECT_NE(lines[0]["params"][0][1].get<std::string>().find("save lost"), std::string::npos) << lines[0].dump();
}

TEST_F(LocalCrashReporterClientTest, AReporterGoingAfterANewerOneLeavesTheNewerOneReporting) {
    auto older = std::make_unique<LocalCrashReporterClient>((_folder / "older.jsonl").string());
    LocalCrashReporterClient newer(Path());
    // The older reporter must not take the newer one's hook away when it goes.
    older.reset();
    (void)FromException<int>(std::make_exception_ptr(std::logic_error("still caught")));
    EXPECT_EQ(JsonLinesLog::ReadAll(Path()).size(), 1u);
}

TEST_F(LocalCrashReporterClientTest, NothingIsCaughtOnceTheReporterIsGone) {
    {
        LocalCrashReporterClient reporter(Path());
    }
    GameObject::Create("thrower")->AddComponent<ThrowsOnUpdate>();
    enginetest::FrameDriver().Step();
    (void)FromException<int>(std::make_exception_ptr(std::logic_error("late")));
    // No report means no file at all, not an empty one.
    EXPECT_FALSE(std::filesystem::exists(Path()));
}

}  // namespace
