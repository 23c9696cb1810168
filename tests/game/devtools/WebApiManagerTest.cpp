/*
 * Sends requests through the one WebApiManager instance to a recording server on this machine and
 * checks what went out, what came back and which download errors were reported. The fixture points
 * the manager at the server, steps frames until a task ends and reads the reported types from the
 * event list. Requests that fail on the way yield an empty optional and an event, while a missing
 * address or a bad endpoint gives a faulted task at once. The manager's settings outlast a single
 * call, so a test sets them before sending.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/Resources.h"
#include "engine/net/HttpClient.h"
#include "game/devtools/web/WebApiManager.h"
#include "tests/game/devtools/DevtoolsFixture.h"
#include "tests/support/game/DeviceServicesFixture.h"

using deviceservicestest::RecordingServer;
using Game::WebApiManager;
using Game::WebForm;

namespace {

class WebApiManagerTest : public devtoolstest::DevtoolsTest {
public:
    void SetUp() override {
        DevtoolsTest::SetUp();
        server = std::make_unique<RecordingServer>();
    }
    void TearDown() override {
        // Running requests are ended first, while the server they talk to still exists.
        engine::HttpClient::AbortAll();
        server.reset();
        DevtoolsTest::TearDown();
    }
    void UseServer(double timeout = WebApiManager::DefaultTimeoutSeconds,
                   std::size_t maxBytes = WebApiManager::DefaultMaxResponseBytes) {
        WebApiManager::Instance().SetSettings({server->Base(), timeout, maxBytes});
    }
    using Answer = engine::Task<std::optional<std::string>>;
    // Sockets need real time: each frame sleeps a little, and the wait is bounded by wall time,
    // not by a number of frames.
    void Await(const Answer& task) {
        // The steady clock keeps the 60 second limit true even if the system time is changed
        // during the wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            _frames.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // ASSERT_TRUE returns from the function it stands in and so needs one that returns void; a
        // caller fetches the result itself after waiting.
        ASSERT_TRUE(task.IsCompleted()) << "the request never ended";
    }
    std::optional<std::string> Send(const std::string& endpoint, WebForm form = {}) {
        auto sending = WebApiManager::Instance().SendRequest(endpoint, std::move(form));
        Await(sending);
        return sending.GetResult();
    }
    // The types of the download errors reported since event `from`.
    std::vector<std::string> DownloadErrors(std::size_t from = 0) const {
        std::vector<std::string> types;
        const auto& all = events->Events();
        // The event list keeps growing during a test. A caller notes its size beforehand and
        // passes it as `from`, so that older errors are left out.
        for (std::size_t i = from; i < all.size(); ++i)
            if (const auto& e = all[i]; e.Name == "download_error")
                for (const auto& [name, value] : e.Parameters)
                    if (name == "type") types.push_back(value);
        return types;
    }

    std::unique_ptr<RecordingServer> server;
};

TEST_F(WebApiManagerTest, TheFormGoesOutUrlEncodedAndTheBodyComesBack) {
    UseServer();
    server->SetAnswer("/api/scores/put", {200, R"({"ok":true})"});
    WebForm form;
    form.Add("name", "Ann & Bo").Add("score", "12=3");
    // The endpoint is appended to the base address, which brings the /api/ part: "scores/put"
    // arrives as "/api/scores/put".
    EXPECT_EQ(Send("scores/put", form), R"({"ok":true})");
    const auto received = server->ReceivedRequests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Method, "POST");
    EXPECT_EQ(received[0].ContentType, "application/x-www-form-urlencoded");
    // The space, the ampersand and the equals sign inside the values are escaped as %20, %26 and
    // %3D. Unescaped, "Ann & Bo" would split the form into an extra field.
    EXPECT_EQ(received[0].Body, "name=Ann%20%26%20Bo&score=12%3D3");
    EXPECT_TRUE(DownloadErrors().empty());
}

TEST_F(WebApiManagerTest, FailuresYieldNothingAndReportOneDownloadError) {
    struct Case {
        const char* name;
        RecordingServer::Answer answer;
        double timeout;
        std::size_t maxBytes;
    };
    // The held answer first: releasing it lets every later hold through.
    const std::vector<Case> cases = {
        {"no answer in time", {200, "late", true}, 0.3, 1024},
        {"not found", {404, "missing"}, 15, 1024},
        {"server error", {500, "broken"}, 15, 1024},
        {"redirect elsewhere", {302, "", false, "http://127.0.0.2:1/steal"}, 15, 1024},
        {"too large an answer", {200, std::string(4096, 'x')}, 15, 1024},
    };
    // The rows share one path and replace its answer in turn. The first fails by its 0.3 s limit,
    // the next three by their status, and the last because 4096 bytes exceed the 1024 allowed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = events->Events().size();
        UseServer(c.timeout, c.maxBytes);
        server->SetAnswer("/api/call", c.answer);
        EXPECT_EQ(Send("call"), std::nullopt);
        // Comes after Send: the held answer must stay back until the request has timed out, or
        // "late" would arrive as a normal body.
        server->Release();
        // Comparing the whole list proves that there was exactly one report, with neither a second
        // one nor another type.
        EXPECT_EQ(DownloadErrors(before), std::vector<std::string>{"exception"});
    }
}

TEST_F(WebApiManagerTest, ARefusedConnectionYieldsNothing) {
    // The address is copied out first, because it cannot be asked of the server once that is
    // destroyed.
    const std::string base = server->Base();
    server.reset();  // nobody listens there any more
    WebApiManager::Instance().SetSettings({base});
    EXPECT_EQ(Send("call"), std::nullopt);
    EXPECT_EQ(DownloadErrors(), std::vector<std::string>{"exception"});
}

TEST_F(WebApiManagerTest, TwoRequestsRunAtOnceOnTheOneInstance) {
    UseServer();
    server->SetAnswer("/api/a", {200, "A"});
    server->SetAnswer("/api/b", {200, "B"});
    auto a = WebApiManager::Instance().SendRequest("a", {});
    // Both requests are started before the first wait, so neither may overwrite the other's state
    // in the shared instance. The frames stepped while waiting for one serve the other too.
    auto b = WebApiManager::Instance().SendRequest("b", {});
    Await(a);
    Await(b);
    EXPECT_EQ(a.GetResult(), "A");
    EXPECT_EQ(b.GetResult(), "B");
}

TEST_F(WebApiManagerTest, WithoutAnAddressOrWithAnEndpointThatLeavesItNothingIsSent) {
    // The shipped setting: no server at all, and a 15 s limit.
    const auto& shipped = WebApiManager::Instance().CurrentSettings();
    // Read before UseServer replaces these settings.
    EXPECT_EQ(shipped.BaseAddress, "");
    EXPECT_EQ(shipped.TimeoutSeconds, 15);
    auto unset = WebApiManager::Instance().SendRequest("call", {});
    // The task is already faulted when SendRequest returns, so no frame is stepped; the exception
    // comes out when the result is fetched.
    ASSERT_TRUE(unset.IsFaulted());
    EXPECT_THROW(unset.GetResult(), engine::InvalidOperationException);

    UseServer();
    // Refused here are an empty endpoint, a leading slash, parent steps at the start or in the
    // middle, a full address, a query and a space. These could lead outside the base address or
    // change the request.
    for (const char* endpoint : {"", "/etc/passwd", "../admin", "a/../../b", "http://127.0.0.2/x", "a?b=1", "a b"}) {
        SCOPED_TRACE(endpoint);
        auto refused = WebApiManager::Instance().SendRequest(endpoint, {});
        ASSERT_TRUE(refused.IsFaulted());
        EXPECT_THROW(refused.GetResult(), engine::ArgumentException);
    }
    // Unlike a bad endpoint, a bad address throws directly from SetSettings. The four have a
    // scheme other than http, no closing slash, a query, and no http scheme at all.
    for (const char* address : {"ftp://host/", "http://host", "http://host/?x=/", "host:8080/"})
        EXPECT_THROW(WebApiManager::Instance().SetSettings({address}), engine::FormatException) << address;
    EXPECT_TRUE(server->ReceivedRequests().empty());
}

}  // namespace
