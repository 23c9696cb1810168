/*
 * Drives AdManager through fake mediation, events and bidder, and moves game time frame by frame,
 * so that pacing, timeouts and retries can be checked to the frame. A test starts the mediation,
 * marks an ad unit as ready, asks for a show and then emits the callbacks an ad network would
 * send; what it watches is the close or reward callback, the recorded calls and the log. The table
 * tests call Restart() and UseFakes() for every case, so timers, remote values and recorded calls
 * do not carry over from one case to the next.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "game/services/ads/AdManager.h"
#include "game/services/hub/SDKParameter.h"
#include "tests/game/services/ServicesFixture.h"

namespace servicestest {
namespace {

using Game::AdManager;
using Game::RemoteConfigKey;

class AdsTest : public ServicesTest {
public:
    void SetUp() override {
        ServicesTest::SetUp();
        UseFakes();
    }
    Game::MaxSdkProvider& Max() { return Hub().Max(); }
    // Sets the value under the key's enum name and as text, the form in which remote values
    // arrive; turning it into a number is left to the reader of the value.
    void Remote(RemoteConfigKey key, std::string value) {
        _events->SetRemoteValue(std::string(engine::EnumName(key)), value);
    }
    // Game time moves on by whole 0.25 s frames.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 4)); }
    // Plays a whole interstitial from the network's side. It needs no show before it, so the
    // pacing cases use it just to set the time of the last interstitial.
    void CloseInterstitial() {
        _mediation->EmitDisplayed(InterUnit);
        _mediation->EmitHidden(InterUnit);
    }
};

TEST_F(AdsTest, InterstitialPacingFollowsTheRemoteValuesReadOnEveryCall) {
    struct Case {
        const char* name;
        std::function<void(AdsTest&)> arrange;
        std::optional<int> level;
        bool ready;
    };
    // The rows come in pairs on either side of a limit: 59 s is refused and 60 s allowed, level 4
    // refused and level 5 allowed. The limits themselves therefore count as reached. Without a
    // level, the start level is not checked.
    const std::vector<Case> cases = {
        {"before iStartTimer", [](AdsTest& t) { t.Seconds(59); }, std::nullopt, false},
        {"at iStartTimer", [](AdsTest& t) { t.Seconds(60); }, std::nullopt, true},
        {"below iStartLevel", [](AdsTest& t) { t.Seconds(60); }, 4, false},
        {"at iStartLevel", [](AdsTest& t) { t.Seconds(60); }, 5, true},
        {"nothing loaded",
         [](AdsTest& t) {
             t.Seconds(60);
             t._mediation->SetReady(InterUnit, false);
         },
         std::nullopt, false},
        {"within iRvTimer of a rewarded close",
         [](AdsTest& t) {
             // Gets past iStartTimer first, so that a refusal later in this case can only come
             // from iRvTimer.
             t.Seconds(60);
             t._mediation->EmitHidden(RewardUnit);
             t.Seconds(59);
         },
         std::nullopt, false},
        {"iRvTimer after a rewarded close",
         [](AdsTest& t) {
             t.Seconds(60);
             t._mediation->EmitHidden(RewardUnit);
             t.Seconds(60);
         },
         std::nullopt, true},
        {"within iTimer of the last interstitial",
         [](AdsTest& t) {
             t.Seconds(60);
             t.CloseInterstitial();
             // Marked as ready again, so that the refusal comes from iTimer and not from there
             // being no ad.
             t._mediation->SetReady(InterUnit, true);
             t.Seconds(59);
         },
         std::nullopt, false},
        {"iTimer that does not parse counts as 0",
         [](AdsTest& t) {
             // With a gap of 0 an interstitial may follow directly after the last one closed, so
             // no time passes before the check.
             t.Remote(RemoteConfigKey::iTimer, "abc");
             t.Seconds(60);
             t.CloseInterstitial();
             t._mediation->SetReady(InterUnit, true);
         },
         std::nullopt, true},
        {"remote start values",
         [](AdsTest& t) {
             t.Remote(RemoteConfigKey::iStartTimer, "10");
             t.Remote(RemoteConfigKey::iStartLevel, "2");
             t.Seconds(10);
         },
         2, true},
        {"development override",
         [](AdsTest& t) { t.Hub().ByteBrew().SetRemoteDebugValue(RemoteConfigKey::iStartTimer, "0"); }, std::nullopt,
         true},
        {"override ignored in a release build",
         [](AdsTest& t) {
             // The same override as in the row above, but with all three flags off it has no
             // effect. No time has passed, so the normal start timer still refuses.
             Game::BuildFlags::Set(Game::BuildFlags{false, false, false});
             t.Hub().ByteBrew().SetRemoteDebugValue(RemoteConfigKey::iStartTimer, "0");
         },
         std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        UseFakes();
        StartMediation();
        _mediation->SetReady(InterUnit, true);
        c.arrange(*this);
        EXPECT_EQ(AdManager::Instance().IsInterstitialReady(c.level), c.ready);
    }
}

TEST_F(AdsTest, BeforeTheClientIsUpNothingIsReadyAndShowsCloseAtOnce) {
    int closes = 0;
    std::optional<bool> rewarded;
    EXPECT_FALSE(AdManager::Instance().IsInterstitialReady());
    // A show that cannot happen still calls back, and within the call itself, as no frame is
    // stepped here. Game flow that waits for the close would otherwise hang.
    AdManager::Instance().ShowInterstitial([&] { ++closes; });
    AdManager::Instance().ShowReward([&](bool r) { rewarded = r; }, 3, "Hint");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewarded, std::optional<bool>(false));
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "MaxSdk is not initialized"));
    EXPECT_EQ(_mediation->CountCalls("Show"), 0);
}

TEST_F(AdsTest, EveryInterstitialShowEndsInExactlyOneClose) {
    struct Case {
        const char* name;
        std::function<void(AdsTest&)> play;
        int closesBeforeWatchdog;
    };
    const std::vector<Case> cases = {
        {"hidden", [](AdsTest& t) { t.CloseInterstitial(); }, 1},
        {"display failed", [](AdsTest& t) { t._mediation->EmitDisplayFailed(InterUnit); }, 1},
        {"displayed and never hidden", [](AdsTest& t) { t._mediation->EmitDisplayed(InterUnit); }, 0},
        {"never displayed", [](AdsTest&) {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        UseFakes();
        StartMediation();
        // Passes iStartTimer, without which the show would be refused and never reach the
        // mediation.
        Seconds(60);
        _mediation->SetReady(InterUnit, true);
        int closes = 0;
        AdManager::Instance().ShowInterstitial([&] { ++closes; });
        EXPECT_EQ(_mediation->CountCalls("ShowInterstitial inter-unit placement=''"), 1);
        c.play(*this);
        EXPECT_EQ(closes, c.closesBeforeWatchdog);
        // 19 frames are 4.75 s, just short of the watchdog; the next frame makes 5 s.
        Step(19);
        EXPECT_EQ(closes, c.closesBeforeWatchdog);
        Step(1);  // 5 s of game time: the watchdog closes only a show that never displayed
        // True only for the third row: its name starts with these words, while \"never displayed\"
        // does not contain them. Renaming that row changes what is expected of it.
        const bool displayed = std::string(c.name).find("displayed and") == 0;
        // For the first two rows the count was already 1 and must not become 2. The row that never
        // displayed goes from 0 to 1 here.
        EXPECT_EQ(closes, displayed ? 0 : 1);
        if (displayed) Seconds(120);  // the close time limit
        // A late hidden callback finds nothing left to call.
        _mediation->EmitHidden(InterUnit);
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(AdsTest, ADisplayedAdThatNeverReportsItsCloseIsClosedAtTheSettingsTimeLimit) {
    struct Case {
        const char* name;
        std::optional<double> setting;  // "adCloseTimeoutSeconds", when given
        double limit;
        bool rewarded;
    };
    const std::vector<Case> cases = {
        {"interstitial, default limit", std::nullopt, 120, false},
        {"interstitial, 30 s", 30, 30, false},
        {"rewarded after its reward, 30 s", 30, 30, true},
        {"a limit of 0 means the default", 0, 120, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        UseFakes();
        // Set up by hand instead of through StartMediation(), because the time limit has to be
        // among the settings given to InitializeSDK.
        nlohmann::json max = {{"interstitialAdUnitIdAndroid", InterUnit}, {"rewardedAdUnitIdAndroid", RewardUnit}};
        if (c.setting) max["adCloseTimeoutSeconds"] = *c.setting;
        Max().InitializeSDK(Game::SDKParameter::FromJson({{"_max", max}}).MAX(), {}).Forget();
        _mediation->EmitInitialized(true);
        // Lets the interstitial show at time 0, so the only time that passes is the time under the
        // ad.
        Remote(RemoteConfigKey::iStartTimer, "0");
        _mediation->SetReady(InterUnit, true);
        _mediation->SetReady(RewardUnit, true);
        int closes = 0;
        std::optional<bool> rewarded;
        const char* unit = c.rewarded ? RewardUnit : InterUnit;
        if (c.rewarded)
            AdManager::Instance().ShowReward(
                [&](bool r) {
                    ++closes;
                    rewarded = r;
                },
                3, "Hint");
        else
            AdManager::Instance().ShowInterstitial([&] { ++closes; });
        _mediation->EmitDisplayed(unit);
        // The reward arrives but the close does not. When the limit closes the ad, the player must
        // still get the reward, so rewarded is expected to be true.
        if (c.rewarded) _mediation->EmitReward(unit);
        // Game time may stand still under an ad; the limit counts unscaled time.
        engine::Time::SetTimeScale(0.0f);
        // Stops one frame short: 30 s gives 119 frames or 29.75 s, 120 s gives 479. The two frames
        // that follow cross the limit.
        Step(static_cast<int>(c.limit * 4) - 1);
        EXPECT_EQ(closes, 0);
        Step(2);
        engine::Time::SetTimeScale(1.0f);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(rewarded, c.rewarded ? std::optional<bool>(true) : std::nullopt);
        EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "did not report its close within"));
        _mediation->EmitHidden(unit);
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(AdsTest, AnEarlierShowsWatchdogLeavesANewerShowAlone) {
    Remote(RemoteConfigKey::iStartTimer, "0");
    // Allows the second interstitial straight after the first has closed.
    Remote(RemoteConfigKey::iTimer, "0");
    StartMediation();
    _mediation->SetReady(InterUnit, true);
    int first = 0, second = 0;
    AdManager::Instance().ShowInterstitial([&] { ++first; });
    Step(4);
    CloseInterstitial();
    _mediation->SetReady(InterUnit, true);
    Step(8);  // 3 s after the first show
    AdManager::Instance().ShowInterstitial([&] { ++second; });
    // 20 frames are now 5 s from the first show but only 2 s from the second, which has not been
    // displayed either. A watchdog not tied to its own show would close the second one here.
    Step(8);  // the first show's watchdog has run out
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    Step(12);  // 5 s after the second show
    EXPECT_EQ(second, 1);
}

TEST_F(AdsTest, ARewardCountsOnlyWhenItComesBeforeTheClose) {
    struct Case {
        const char* name;
        std::function<void(AdsTest&)> play;
        bool result;
        bool rewardEvent;
        bool lateWarning;
    };
    const std::vector<Case> cases = {
        {"reward then close",
         [](AdsTest& t) {
             t._mediation->EmitDisplayed(RewardUnit);
             t._mediation->EmitReward(RewardUnit);
             t._mediation->EmitHidden(RewardUnit);
         },
         true, true, false},
        {"closed early",
         [](AdsTest& t) {
             t._mediation->EmitDisplayed(RewardUnit);
             t._mediation->EmitHidden(RewardUnit);
         },
         false, false, false},
        {"reward after the close",
         [](AdsTest& t) {
             t._mediation->EmitDisplayed(RewardUnit);
             t._mediation->EmitHidden(RewardUnit);
             t._mediation->EmitReward(RewardUnit);
         },
         false, false, true},
        {"display failed", [](AdsTest& t) { t._mediation->EmitDisplayFailed(RewardUnit); }, false, false, false},
        {"never displayed", [](AdsTest& t) { t.Step(20); }, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        UseFakes();
        StartMediation();
        _mediation->SetReady(RewardUnit, true);
        auto result = AdManager::Instance().ShowRewardAsync(3, "Hint");
        EXPECT_EQ(_mediation->CountCalls("ShowRewardedAd reward-unit placement='Hint'"), 1);
        c.play(*this);
        // No frame is stepped after play, so the result has to be complete as soon as the last
        // callback has run. In the late-reward row it was settled as false by the close, and the
        // reward that follows may only add a warning.
        ASSERT_TRUE(result.IsCompleted());
        EXPECT_EQ(result.GetResult(), c.result);
        bool rewardEvent = false;
        for (const auto& e : _events->Events()) rewardEvent |= e.Name == "ad_receive_reward";
        EXPECT_EQ(rewardEvent, c.rewardEvent);
        EXPECT_EQ(_log->Contains(engine::LogLevel::Warning, "arrived after the ad had closed"), c.lateWarning);
    }
}

TEST_F(AdsTest, NoRewardedAdLoadedCompletesFalseWithoutAnyEvent) {
    StartMediation();
    auto result = AdManager::Instance().ShowRewardAsync(3, "Skip");
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_FALSE(result.GetResult());
    // Nothing was offered, so nothing is recorded, not even an attempt.
    EXPECT_TRUE(_events->Events().empty());
}

TEST_F(AdsTest, AnInterstitialBelowTheStartLevelCompletesAtOnceWithoutShowing) {
    StartMediation();
    Seconds(60);
    _mediation->SetReady(InterUnit, true);
    auto shown = AdManager::Instance().ShowInterstitialAsync(4);
    // Being refused by pacing is a normal outcome and not an error, so code that awaits the show
    // simply goes on.
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(_mediation->CountCalls("ShowInterstitial"), 0);
}

TEST_F(AdsTest, FailedLoadsRetryWithAGrowingDelayAndOneBannerOnly) {
    StartMediation();
    Hub().Amazon().InitializeSDK();
    Max().LoadAds();
    Step(1);
    // The first load of a unit is held back until its bid is answered. The bids are answered below
    // in the order they were asked for.
    EXPECT_EQ(_mediation->CountCalls("CreateBanner banner-unit"), 0);  // still waiting for the first bid
    _bidder->Succeed("bid-1");                                         // interstitial video bid
    _bidder->Succeed("bid-2");                                         // banner bid
    Step(2);
    EXPECT_EQ(_mediation->CountCalls("LoadInterstitial inter-unit"), 1);
    EXPECT_EQ(_mediation->CountCalls("CreateBanner banner-unit"), 1);

    std::vector<int> retryFrames;
    for (int attempt = 0; attempt < 4; ++attempt) {
        _mediation->EmitLoadFailed(InterUnit);
        _mediation->EmitLoadFailed(InterUnit);  // a second report of the same failure schedules nothing more
        // Counted after both failure reports, so the loop below waits for the retry alone.
        const int before = _mediation->CountCalls("LoadInterstitial");
        int frames = 0;
        // The cap of 400 frames ends the loop when no retry comes; the longest delay expected is
        // 32.
        while (_mediation->CountCalls("LoadInterstitial") == before && frames < 400) {
            Step();
            ++frames;
        }
        retryFrames.push_back(frames);
    }
    EXPECT_EQ(retryFrames, (std::vector<int>{4, 8, 16, 32}));  // 1 s, 2 s, 4 s, 8 s
    // Loading again must neither create a second banner nor ask for new bids, as the two checks
    // below show.
    Max().LoadAds();
    Step(2);
    EXPECT_EQ(_mediation->CountCalls("CreateBanner"), 1);
    EXPECT_EQ(_bidder->Requests.size(), 2u);  // later loads ask no bid

    // A load that succeeds starts the delays over.
    _mediation->EmitLoaded(InterUnit);
    // Four failures had raised the delay to 8 s. After the successful load the next retry is due
    // within 4 frames, 1 s, again.
    _mediation->EmitLoadFailed(InterUnit);
    const int before = _mediation->CountCalls("LoadInterstitial");
    Step(4);
    EXPECT_EQ(_mediation->CountCalls("LoadInterstitial"), before + 1);
}

TEST_F(AdsTest, BidsLandAsLocalExtraParametersAndAnUnansweredBidIsBounded) {
    // Set before anything is loaded, since it decides both the slot and the size in the banner's
    // bid request: tablet-slot at 728x90.
    _mediation->Tablet = true;
    StartMediation();
    Hub().Amazon().SetParameter(
        Game::SDKParameter::AmazonParameter{"app", "", "phone-slot", "", "tablet-slot", "", "", "", "video-slot", ""});
    Hub().Amazon().InitializeSDK();
    Max().LoadAds();
    // Both bids are requested within LoadAds() itself, before any frame is stepped, so the 5 s
    // wait starts here.
    ASSERT_EQ(_bidder->Requests.size(), 2u);
    EXPECT_EQ(_bidder->Calls.back(), "RequestBid tablet-slot 728x90");
    _bidder->Succeed("video-bid");
    Step(1);
    EXPECT_EQ(_mediation->ExtraParameters(InterUnit)["amazon_ad_response"], "video-bid");
    EXPECT_EQ(_mediation->CountCalls("CreateBanner"), 0);
    // 1 + 18 frames are 4.75 s, still inside the wait. The interstitial's bid has been answered,
    // but that does not release the banner.
    Step(18);
    EXPECT_EQ(_mediation->CountCalls("CreateBanner"), 0);
    Step(1);  // the banner's bid never came: 5 s after the request the banner loads without it
    EXPECT_EQ(_mediation->CountCalls("CreateBanner"), 1);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Amazon bid did not answer within 5 s"));
}

TEST_F(AdsTest, TheBannerHasAnOpaqueWhiteBackgroundAndTheUserIdIsKeptPerInstallation) {
    StartMediation();
    AdManager::Instance().ShowBanner();
    EXPECT_EQ(_mediation->CallsStartingWith("SetBannerBackgroundColor").at(0),
              "SetBannerBackgroundColor banner-unit 1.000000,1.000000,1.000000,1.000000");
    const std::string id = Game::MaxSdkProvider::ReadOrCreateUserId();
    // 36 characters is the length of a UUID written with its hyphens. The second read below has to
    // return the same id, not create another.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(Game::MaxSdkProvider::ReadOrCreateUserId(), id);
    // The user id must be the first call the mediation receives, ahead of its initialization.
    EXPECT_EQ(_mediation->Calls().front(), "SetUserId " + id);
}

}  // namespace
}  // namespace servicestest
