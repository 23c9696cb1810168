/*
 * Gives a hub test its own data folder, known build flags and fake service clients, and undoes the
 * folder and paths afterwards. SetUp prepares the engine but leaves the clients alone, so a test
 * calls UseFakes before it touches a fake, and StartMediation only after that. Restart renews the
 * engine within a test and leaves the fakes to be installed again.
 */
#include "tests/game/services/ServicesFixture.h"

#include <stdlib.h>

#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Resources.h"

namespace servicestest {

// The three ad unit ids have to stay equal to InterUnit, RewardUnit and BannerUnit in the header.
std::string TestParameterJson() {
    return R"({"_adjust":{"android":"adjust-token"},
               "_max":{"interstitialAdUnitIdAndroid":"inter-unit","rewardedAdUnitIdAndroid":"reward-unit",
                       "bannerAdUnitIdAndroid":"banner-unit","sdkKey":"secret-sdk-key"},
               "_amazon":{"androidAppId":"amazon-app","androidBannerSlotId":"banner-slot",
                          "androidTabletBannerSlotId":"tablet-slot","androidInterVideoSlotId":"video-slot"}})";
}

void ServicesTest::SetUp() {
    EngineTest::SetUp();
    // mkdtemp writes the unique name over the six X's in place, so it needs a writable string and
    // not a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "services-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    _folder = pattern;
    // The old paths are read before they are replaced, so that TearDown can put them back.
    _previousPersistent = engine::Application::PersistentDataPath();
    _previousContent = engine::Application::ContentPath();
    engine::Application::SetPersistentDataPath(_folder.string());
    engine::Application::SetContentPath((_folder / "content").string());
    Game::BuildFlags::Set(Game::BuildFlags{false, true, false});
    _frames = enginetest::FrameDriver(0.25);
}

void ServicesTest::TearDown() {
    EngineTest::TearDown();
    engine::Application::SetPersistentDataPath(_previousPersistent);
    engine::Application::SetContentPath(_previousContent);
    // With an error code remove_all does not throw, so a file that cannot be deleted does not fail
    // the test.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void ServicesTest::Restart() {
    engine::ResetEngineState();
    // Set again after the reset, so that exceptions nobody observes keep landing in _unobserved.
    engine::SetUnobservedExceptionHandler([this](std::exception_ptr e) { _unobserved.push_back(e); });
    Game::BuildFlags::Set(Game::BuildFlags{false, true, false});
    // Cleared last, so a message from an earlier start cannot satisfy a later Contains.
    _log->Clear();
}

// New objects are made on every call, so recorded calls and chosen outcomes do not carry over; a
// fake pointer copied earlier no longer belongs to the hub.
void ServicesTest::UseFakes() {
    _mediation = std::make_shared<engine::FakeAdMediationClient>();
    _bidder = std::make_shared<engine::FakeBidderClient>();
    _events = std::make_shared<engine::FakeEventAnalyticsClient>();
    _cloudConfig = std::make_shared<engine::FakeCloudRemoteConfigClient>();
    _cloudAnalytics = std::make_shared<engine::FakeCloudAnalyticsClient>();
    _attribution = std::make_shared<engine::FakeAttributionClient>();
    _social = std::make_shared<engine::FakeSocialClient>();
    _crashReporter = std::make_shared<engine::FakeCrashReporterClient>();
    // The clients are given by position, so their order must match the struct.
    Game::SDKProvider::UseClients(Game::ServiceClients{_mediation, _bidder, _events, _cloudConfig, _cloudAnalytics,
                                                       _attribution, _social, Game::CloudClients{}, _crashReporter});
    engine::Resources::Add("SDKParameter", std::make_shared<engine::TextAsset>("SDKParameter", TestParameterJson()));
}

void ServicesTest::StartMediation() {
    Game::SDKParameter::MAXParameter parameter;
    parameter.interstitialAdUnitIdAndroid = InterUnit;
    parameter.rewardedAdUnitIdAndroid = RewardUnit;
    parameter.bannerAdUnitIdAndroid = BannerUnit;
    // The task is let go and not waited for, because the initialised event is sent by the line
    // after it.
    Hub().Max().InitializeSDK(parameter, {}).Forget();
    _mediation->EmitInitialized(true);
    Step();
}

}  // namespace servicestest
