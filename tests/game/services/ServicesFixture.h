#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/clients/ads/FakeAdMediationClient.h"
#include "engine/clients/ads/FakeBidderClient.h"
#include "engine/clients/analytics/FakeCloudAnalyticsClient.h"
#include "engine/clients/analytics/FakeEventAnalyticsClient.h"
#include "engine/clients/attribution/FakeAttributionClient.h"
#include "engine/clients/attribution/FakeSocialClient.h"
#include "engine/clients/crash/FakeCrashReporterClient.h"
#include "engine/clients/remote_config/FakeCloudRemoteConfigClient.h"
#include "game/services/hub/BuildFlags.h"
#include "game/services/hub/SDKProvider.h"
#include "tests/support/EngineFixture.h"

namespace servicestest {

inline constexpr const char* InterUnit = "inter-unit";
inline constexpr const char* RewardUnit = "reward-unit";
inline constexpr const char* BannerUnit = "banner-unit";

// The settings resource the hub tests load.
std::string TestParameterJson();

// A clean engine, a temporary data folder, the hub on fakes, and explicit build flags
// (development, not debug, not the editor). Frames are 0.25 s so sums of game time stay exact.
class ServicesTest : public enginetest::EngineTest {
public:
    void SetUp() override;
    void TearDown() override;

    // A fresh engine and hub inside one test, for tables of start-ups.
    void Restart();
    // Installs the fakes as the hub's clients (and the settings resource).
    void UseFakes();
    Game::SDKProvider& Hub() { return Game::SDKProvider::Instance(); }
    // The mediation provider started and reporting itself initialised, with the units of the
    // test settings, ads loaded or not as the test then says.
    void StartMediation();
    void Step(int frames = 1) { _frames.Step(frames); }
    std::string DataFolder() const { return _folder.string(); }

    std::shared_ptr<engine::FakeAdMediationClient> _mediation;
    std::shared_ptr<engine::FakeBidderClient> _bidder;
    std::shared_ptr<engine::FakeEventAnalyticsClient> _events;
    std::shared_ptr<engine::FakeCloudRemoteConfigClient> _cloudConfig;
    std::shared_ptr<engine::FakeCloudAnalyticsClient> _cloudAnalytics;
    std::shared_ptr<engine::FakeAttributionClient> _attribution;
    std::shared_ptr<engine::FakeSocialClient> _social;
    std::shared_ptr<engine::FakeCrashReporterClient> _crashReporter;

private:
    std::filesystem::path _folder;
    std::string _previousPersistent, _previousContent;
};

}  // namespace servicestest
