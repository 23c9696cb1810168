/*
 * Runs the hub's whole start-up on fake clients, frame by frame, and checks the order of the
 * services, how long each wait lasts and what happens on silence, cancellation or bad settings.
 * The hub's progress actions record their name and frame number, so the difference between two
 * recorded frames is the length of the step between them. A frame lasts 0.25 s of game time, which
 * makes a five-second limit 20 frames without any real waiting. Tests that loop over cases restart
 * the game, install fresh fakes and configure them before the hub is started again.
 */
#include <thread>

#include <gtest/gtest.h>

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Resources.h"
#include "game/services/hub/SDKProvider.h"
#include "tests/game/services/ServicesFixture.h"

namespace servicestest {
namespace {

using Game::SDKProvider;

// Records the frame on which each progress action ran.
class HubStartupTest : public ServicesTest {
protected:
    // The defaults let each service answer quickly, so a test changes only the client it is about.
    // UseFakes comes first because the settings below are made on the fakes.
    void SetUp() override {
        ServicesTest::SetUp();
        UseFakes();
        _mediation->InitializeAfterFrames = 1;
        _attribution->AttributionAtRequest = 1;
        _events->DeliverValuesAfterFrames = 3;
        _events->AutoValues = {{"abkey", "sltdiff"}};
        auto& hub = Hub();
        hub.OnStartAmazonInitializing = Mark("Amazon");
        hub.OnStartMaxInitializing = Mark("Max");
        hub.OnStartAdjustInitializing = Mark("Adjust");
        hub.OnStartFacebookInitializing = Mark("Facebook");
        hub.OnStartGDPRInitializing = Mark("GDPR");
        hub.OnStartByteBrewInitializing = Mark("ByteBrew");
        // Marked although the expected order has no such entry, so a start of this service would
        // show up as a surplus element.
        hub.OnStartGameAnalyticsInitializing = Mark("GameAnalytics");
        hub.OnStartFirebaseInitializing = Mark("Firebase");
    }

    // The name is captured by value because the action runs long after this call has returned. If
    // an action runs twice, _order gets both entries and _frameOf keeps the later frame.
    std::function<void()> Mark(std::string name) {
        return [this, name] {
            _order.push_back(name);
            _frameOf[name] = engine::FrameScheduler::CurrentFrame();
        };
    }

    // Steps until the start-up ends or 400 frames have passed, which is 100 s of game time. The
    // task may come back unfinished, so callers assert on its state.
    engine::Task<void> Run(engine::CancellationToken token = {}) {
        auto task = Hub().Initialize("1.2.3", "2024010203", token);
        _frames.StepUntil([&] { return task.IsCompleted(); }, 400);
        return task;
    }

    std::vector<std::string> _order;
    std::map<std::string, int> _frameOf;
};

TEST_F(HubStartupTest, BringsTheServicesUpInTheFixedOrder) {
    auto task = Run();
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << UnobservedMessages().size();
    EXPECT_TRUE(Hub().IsInitialized());
    EXPECT_EQ(_order,
              (std::vector<std::string>{"Amazon", "Max", "Adjust", "Facebook", "GDPR", "ByteBrew", "Firebase"}));

    // The bidder starts before the mediation client, which gets the random user id and the units.
    EXPECT_EQ(_bidder->Calls.front(), "Initialize amazon-app");
    auto& calls = _mediation->Calls();
    ASSERT_GE(calls.size(), 3u);
    // rfind with position 0 tests only the start of the text. The user id is random, so the prefix
    // and the length are checked instead of the value: 10 characters plus 36.
    EXPECT_EQ(calls[0].rfind("SetUserId ", 0), 0u);
    EXPECT_EQ(calls[0].size(), std::string("SetUserId ").size() + 36);
    EXPECT_EQ(calls[1], "SetVerboseLogging false");
    EXPECT_EQ(calls[2], "Initialize inter-unit reward-unit banner-unit");
    EXPECT_EQ(_mediation->CountCalls("LoadRewardedAd reward-unit"), 1);

    auto attributes = _events->Attributes();
    EXPECT_EQ(attributes["install_version"], "1.2.3");
    EXPECT_EQ(attributes["install_time"], "2024010203");
    EXPECT_EQ(attributes["ab_pattern"], "sltdiff");
    EXPECT_TRUE(_log->Contains("#Info# ab_pattern=sltdiff"));
    // The optional separates collection switched on from a setting that was never made.
    EXPECT_EQ(_cloudAnalytics->CollectionEnabled, std::optional<bool>(true));
    // The pattern arrives before the cloud analytics is up; it reaches it once it is, unwarned.
    EXPECT_EQ(_cloudAnalytics->UserProperties["ab_pattern"], "sltdiff");
    EXPECT_FALSE(_log->Contains(engine::LogLevel::Warning, "Firebase is not initialized"));
    EXPECT_TRUE(Hub().FirebaseRemoteConfig().IsInitialized());
    EXPECT_EQ(_social->Activations, 1);

    // Keys and tokens never reach the log.
    for (const auto& entry : _log->Entries()) {
        EXPECT_EQ(entry.Text.find("secret-sdk-key"), std::string::npos) << entry.Text;
        EXPECT_EQ(entry.Text.find("adjust-token"), std::string::npos) << entry.Text;
    }

    // A later call completes at once and starts nothing.
    auto again = Hub().Initialize("", "", {});
    // No frame is stepped between the call and this check, so the task must already be complete
    // when it is returned.
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(_mediation->CountCalls("Initialize "), 1);
}

TEST_F(HubStartupTest, AMediationClientThatNeverAnswersCostsFiveSecondsOfGameTime) {
    // A negative frame count makes the fake stay silent. The start-up must still succeed, only
    // later and with a warning.
    _mediation->InitializeAfterFrames = -1;
    auto task = Run();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(_frameOf["Adjust"] - _frameOf["Max"], 20);  // 20 frames of 0.25 s
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "MaxSDK did not answer within 5 s"));
    // Ads asked for meanwhile are kept and loaded once the client does come up.
    EXPECT_EQ(_mediation->CountCalls("LoadRewardedAd"), 0);
    // The client answers after the start-up has already gone on without it. The kept request is
    // sent during this call, as no frame runs before the count is checked again.
    _mediation->EmitInitialized(true);
    EXPECT_EQ(_mediation->CountCalls("LoadRewardedAd"), 1);
}

// At 0.25 s a frame, each 0.5 s delay takes 2 frames. An answer at the third request has two
// delays before it, so 4 frames; with no answer, ten requests with a delay after each take 20
// frames, or 5 s.
TEST_F(HubStartupTest, AttributionIsAskedEveryHalfSecondForAtMostFiveSeconds) {
    struct Case {
        int arrivesAt;
        int requests;
        int delayFrames;
    };
    for (Case c : {Case{3, 3, 4}, Case{0, 10, 20}}) {
        SCOPED_TRACE(c.arrivesAt);
        // The fakes are configured and the actions attached after the restart, on the objects this
        // round uses. Doing it earlier would set up the previous round's hub and clients.
        Restart();
        UseFakes();
        _mediation->InitializeAfterFrames = 0;
        _attribution->AttributionAtRequest = c.arrivesAt;
        _order.clear();
        Hub().OnStartAdjustInitializing = Mark("Adjust");
        Hub().OnStartFacebookInitializing = Mark("Facebook");
        auto task = Run();
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(_attribution->AttributionRequests, c.requests);
        // One frame for the attribution client's start, then the 0.5 s delays.
        EXPECT_EQ(_frameOf["Facebook"] - _frameOf["Adjust"], 1 + c.delayFrames);
    }
}

TEST_F(HubStartupTest, EventAnalyticsValuesAreAwaitedUntilTheTimerPassesFiveSeconds) {
    struct Case {
        int deliverAfterFrames;
        int waitFrames;
        bool warned;
    };
    // Delivery 8 frames (2 s) after the start ends the wait then. Without it the timer passes 5 s
    // in the 21st frame; the hub's check runs before the loop adds that frame's delta, so it sees
    // the timer past 5 s in the 22nd.
    for (Case c : {Case{8, 8, false}, Case{-1, 22, true}}) {
        SCOPED_TRACE(c.deliverAfterFrames);
        Restart();
        UseFakes();
        // Mediation and attribution answer at once, which keeps their waits short and leaves the
        // event analytics wait as the one under test.
        _mediation->InitializeAfterFrames = 0;
        _attribution->AttributionAtRequest = 1;
        _events->DeliverValuesAfterFrames = c.deliverAfterFrames;
        Hub().OnStartByteBrewInitializing = Mark("ByteBrew");
        Hub().OnStartFirebaseInitializing = Mark("Firebase");
        auto task = Run();
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        // Twenty frames bring the timer to exactly 5.0 s, which does not yet count as past the
        // limit. That is why this wait runs longer than the 20 frames of the mediation and social
        // limits.
        EXPECT_EQ(_frameOf["Firebase"] - _frameOf["ByteBrew"], c.waitFrames);
        // Compared with the flag instead of merely expected, so a warning after a delivery in time
        // fails as well.
        EXPECT_EQ(_log->Contains(engine::LogLevel::Warning, "ByteBrew remote values did not answer"), c.warned);
        // A delivery before the cloud provider is up waits for it; none arrives without values.
        EXPECT_EQ(_cloudAnalytics->UserProperties.count("ab_pattern"), c.warned ? 0u : 1u);
        EXPECT_FALSE(_log->Contains(engine::LogLevel::Warning, "Firebase is not initialized"));
    }
}

TEST_F(HubStartupTest, ASocialClientThatNeverAnswersIsBoundedToo) {
    _social->InitAfterFrames = -1;
    auto task = Run();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // The GDPR step follows the social one, so the gap is the whole wait: 5 s at 0.25 s a frame.
    EXPECT_EQ(_frameOf["GDPR"] - _frameOf["Facebook"], 20);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Facebook SDK did not answer within 5 s"));
}

// The region comes from the mediation client, and the hub asks for it before the cloud provider
// starts. Collection is therefore explicitly set to false, not just left unset.
TEST_F(HubStartupTest, PlayersInTheGdprRegionGetCloudAnalyticsCollectionOff) {
    _mediation->AutoGeography = engine::ConsentFlowGeography::Gdpr;
    auto task = Run();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(Hub().GDPR().IsGDPRTarget());
    EXPECT_EQ(_cloudAnalytics->CollectionEnabled, std::optional<bool>(false));
}

TEST_F(HubStartupTest, IsGdprTargetIsFalseBeforeTheMediationClientIsUp) {
    _mediation->AutoGeography = engine::ConsentFlowGeography::Gdpr;
    // The fake is set to the GDPR region, but nothing has been started. False can thus also mean
    // that the region is not known yet, so callers should ask only after the mediation client is
    // up.
    EXPECT_FALSE(Hub().GDPR().IsGDPRTarget());
}

TEST_F(HubStartupTest, ASecondCallWhileOneRunsJoinsIt) {
    _mediation->InitializeAfterFrames = 4;
    auto first = Hub().Initialize("a", "b", {});
    // Two frames are fewer than the four the mediation client needs, so the second call arrives
    // while the first is still waiting.
    Step(2);
    auto second = Hub().Initialize("a", "b", {});
    EXPECT_FALSE(second.IsCompleted());
    _frames.StepUntil([&] { return first.IsCompleted(); }, 400);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    // Checked without another frame in between: the joined call is complete as soon as the first
    // one is.
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(_mediation->CountCalls("Initialize "), 1);
    EXPECT_EQ(_social->InitCalls, 1);
    // One per-frame loop: the timer grows by one frame's delta per frame.
    const float before = Hub().TimeoutTimer();
    Step();
    // A second loop started by the second call would add 0.5 s here.
    EXPECT_FLOAT_EQ(Hub().TimeoutTimer() - before, 0.25f);
}

TEST_F(HubStartupTest, CancellingEndsTheOrderAndLeavesTheHubUninitialised) {
    _attribution->AttributionAtRequest = 0;
    engine::CancellationTokenSource source;
    auto task = Hub().Initialize("a", "b", source.Token());
    // Six frames are past the one-frame mediation start and well short of the 20 frames the
    // unanswered attribution wait would take.
    Step(6);  // inside the attribution wait
    ASSERT_EQ(_order.back(), "Adjust");
    source.Cancel();
    // The delay between two requests is 2 frames, so this is enough for the start-up to notice the
    // cancellation. Adjust remaining the last entry shows that no later service was started.
    Step(2);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(Hub().IsInitialized());
    EXPECT_EQ(_order.back(), "Adjust");
}

TEST_F(HubStartupTest, AMissingOrMalformedSettingsResourceFailsWithAClearError) {
    struct Case {
        std::optional<std::string> resource;
        std::string message;
    };
    // The numbers fail at different stages. 1e400 does not fit a double and is refused while
    // parsing; 18446744073709551615 is 2^64 - 1, which parses as an unsigned integer but fails the
    // range check; -1e300 parses as a double and fails the range check too.
    for (const Case& c :
         {Case{std::nullopt, "\"SDKParameter\" is missing"}, Case{std::string("{\"_max\":"), "is not valid JSON"},
          Case{std::string("[1,2]"), "is not a settings object"},
          Case{std::string(R"({"_max":{"sdkKey":12345}})"), "'_max.sdkKey' must be a string"},
          Case{std::string(R"({"_max":{"interstitialTimer":1e400}})"), "is not usable JSON"},
          Case{std::string(R"({"_max":{"interstitialStartLevel":18446744073709551615}})"),
               "'_max.interstitialStartLevel' must be an integer in range"},
          Case{std::string(R"({"_max":{"rvInterstitialTimer":-1e300}})"),
               "'_max.rvInterstitialTimer' must be a number in range"}}) {
        SCOPED_TRACE(c.message);
        Restart();
        UseFakes();
        // Emptying the resources first makes the case without a text a truly missing resource, and
        // keeps the text of one round out of the next.
        engine::Resources::UnloadAll();
        if (c.resource)
            engine::Resources::Add("SDKParameter", std::make_shared<engine::TextAsset>("SDKParameter", *c.resource));
        auto task = Run();
        ASSERT_TRUE(task.IsFaulted());
        try {
            // Rethrows the exception held by the faulted task, so the checks in the handler run.
            task.GetResult();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // The offending values must not be repeated in the message: a setting of the wrong
            // type may still be a key.
            EXPECT_EQ(std::string(e.what()).find("12345"), std::string::npos);
            EXPECT_EQ(std::string(e.what()).find("1e400"), std::string::npos);
            // A malformed resource is the documented format error, whatever the parser tripped on.
            EXPECT_EQ(dynamic_cast<const engine::FormatException*>(&e) != nullptr, c.resource.has_value());
        }
        EXPECT_FALSE(Hub().IsInitialized());
        EXPECT_TRUE(_order.empty() || _order.back() != "Max");
        _order.clear();
    }
}

TEST_F(HubStartupTest, CloudReadinessAnsweredOffTheMainThreadArrivesThroughTheFrameLoop) {
    // With no automatic answer the dependency check stays open until the test answers it; false,
    // as in the next test, makes it fail.
    _cloudAnalytics->AutoAnswer.reset();
    auto task = Hub().Initialize("a", "b", {});
    // The check has to be open before the worker thread can answer it, so frames run until it is.
    _frames.StepUntil([&] { return _cloudAnalytics->HasPendingCheck(); }, 200);
    // Logged while the check is still open, so the provider has to hold the event.
    Hub().Firebase().LogEvent("held", engine::ParamList{{"n", std::int64_t{1}}});
    std::thread worker([client = _cloudAnalytics] { client->AnswerDependencyCheck(true); });
    // Joining ensures the answer has been given before the expectations below. No frame has run
    // since, so the provider must still be not ready and the crash reporter unchanged.
    worker.join();
    EXPECT_FALSE(Hub().Firebase().IsInitialized());
    EXPECT_FALSE(_crashReporter->ReportUncaughtExceptionsAsFatal());
    _frames.StepUntil([&] { return task.IsCompleted(); }, 200);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(Hub().Firebase().IsInitialized());
    // From readiness on, what escapes the game is reported as fatal.
    EXPECT_TRUE(_crashReporter->ReportUncaughtExceptionsAsFatal());
    // Events logged before readiness are sent once it comes, in order.
    ASSERT_EQ(_cloudAnalytics->Events.size(), 1u);
    EXPECT_EQ(_cloudAnalytics->Events[0].first, "held");
}

TEST_F(HubStartupTest, AFailedDependencyCheckLeavesTheCloudProviderNotReady) {
    _cloudAnalytics->AutoAnswer = false;
    auto task = Run();
    // A failed check is no failure of the start-up: the task succeeds and only the cloud provider
    // stays unready.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(Hub().Firebase().IsInitialized());
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Firebase dependencies are not available"));
    // After a failed check a property brings a warning, while one that arrives before the check is
    // answered passes without one, as the fixed-order test shows.
    Hub().Firebase().SetUserProperty("x", "y");
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Firebase is not initialized"));
}

}  // namespace
}  // namespace servicestest
