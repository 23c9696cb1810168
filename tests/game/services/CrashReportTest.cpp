#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/clients/analytics/JsonLinesLog.h"
#include "engine/clients/analytics/LocalCloudAnalyticsClient.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/services/analytics/FirebaseSDKProvider.h"
#include "game/services/hub/ServiceClients.h"
#include "tests/game/services/ServicesFixture.h"

namespace servicestest {
namespace {

class ThrowsOnUpdate : public engine::Component {
protected:
    void Update() override { throw std::runtime_error("no such piece"); }
};

// The game as it runs here: the local crash reporter writes into the data folder, and the cloud
// provider's start-up turns uncaught exceptions into fatal reports.
TEST_F(ServicesTest, AfterTheCloudStartUpAnUncaughtExceptionIsAFatalReportInTheDataFolder) {
    auto clients = Game::ServiceClients::CreateLocal(DataFolder());
    ASSERT_TRUE(clients.CrashReporter);
    Game::FirebaseSDKProvider firebase(clients.CloudAnalytics, clients.CrashReporter);
    auto start = firebase.InitializeSDK(true, {});
    // The dependency check answers from a worker thread; a busy machine must not time it out.
    std::dynamic_pointer_cast<engine::LocalCloudAnalyticsClient>(clients.CloudAnalytics)->WaitForWorker();
    _frames.StepUntil([&] { return start.IsCompleted(); }, 200);
    ASSERT_TRUE(start.IsCompletedSuccessfully());
    ASSERT_TRUE(firebase.IsInitialized());

    engine::GameObject::Create("thrower")->AddComponent<ThrowsOnUpdate>();
    Step();
    const auto reports = engine::JsonLinesLog::ReadAll(DataFolder() + "/crash_report.jsonl");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0]["name"], "uncaught_exception");
    EXPECT_EQ(reports[0]["fatal"], true);
    EXPECT_NE(reports[0]["params"][0][1].get<std::string>().find("no such piece"), std::string::npos);
}

}  // namespace
}  // namespace servicestest
