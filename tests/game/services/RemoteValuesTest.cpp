/*
 * Checks how remote values reach the game from two providers, the event analytics one and the
 * cloud configuration one. Values enter through the fakes or the static settings, and the tests
 * read them back through the providers' typed getters. Analytics values land in the static
 * RemoteSettings, so several tests expect the provider and the static class to agree. Build flags
 * and stored values outlive a table row, so the loops set or clear them before they read.
 */
#include <gtest/gtest.h>

#include "game/services/hub/RemoteSettings.h"
#include "tests/game/services/ServicesFixture.h"

namespace servicestest {
namespace {

using Game::AbKeys;
using Game::AbPattern;
using Game::RemoteConfigKey;
using Game::RemoteSettings;
using Keys = Game::FirebaseRemoteConfigSDKProvider::Keys;

class RemoteValuesTest : public ServicesTest {
public:
    // The fakes are installed for every test, but one that calls Restart has to call UseFakes
    // again itself.
    void SetUp() override {
        ServicesTest::SetUp();
        UseFakes();
    }
    Game::ByteBrewSDKProvider& ByteBrew() { return Hub().ByteBrew(); }
    Game::FirebaseRemoteConfigSDKProvider& Cloud() { return Hub().FirebaseRemoteConfig(); }
    // Works only when the fake's fetch ends at once, as no frame is stepped here. GetResult
    // rethrows an error held by the task, so a faulted start fails the test instead of passing
    // unnoticed.
    void InitializeCloud() {
        auto task = Cloud().InitializeSDK();
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }
};

TEST_F(RemoteValuesTest, EventAnalyticsValuesComeFromDefaultsServiceAndDevelopmentOverrides) {
    struct Case {
        RemoteConfigKey key;
        std::optional<std::string> remote;
        std::optional<std::string> debugOverride;
        bool development;
        std::string text;
        int number;
    };
    // In a development build an override beats the remote value, which beats the default. With
    // remote "30" and override "0", iTimer reads 0 in development and 30 in release; with no
    // remote value, release ignores the override and gives 60.
    const std::vector<Case> cases = {
        {RemoteConfigKey::iStartLevel, std::nullopt, std::nullopt, true, "5", 5},
        {RemoteConfigKey::iStartTimer, std::nullopt, std::nullopt, true, "60", 60},
        {RemoteConfigKey::iRvTimer, std::nullopt, std::nullopt, true, "60", 60},
        {RemoteConfigKey::iTimer, std::nullopt, std::nullopt, true, "60", 60},
        {RemoteConfigKey::appear_animation, std::nullopt, std::nullopt, true, "1", 1},
        {RemoteConfigKey::hint, std::nullopt, std::nullopt, true, "0", 0},
        {RemoteConfigKey::notification, std::nullopt, std::nullopt, true, "0", 0},
        {RemoteConfigKey::abkey, std::nullopt, std::nullopt, true, "none", 0},
        {RemoteConfigKey::review_lv, std::nullopt, std::nullopt, true, "3", 3},
        {RemoteConfigKey::share_enable, std::nullopt, std::nullopt, true, "0", 0},
        {RemoteConfigKey::iTimer, "30", std::nullopt, true, "30", 30},
        {RemoteConfigKey::iTimer, "abc", std::nullopt, true, "abc", 0},
        {RemoteConfigKey::iTimer, " 30 ", std::nullopt, true, " 30 ", 30},
        {RemoteConfigKey::iTimer, "+30", std::nullopt, true, "+30", 30},
        {RemoteConfigKey::iTimer, "30.5", std::nullopt, true, "30.5", 0},
        {RemoteConfigKey::iTimer, "99999999999", std::nullopt, true, "99999999999", 0},
        {RemoteConfigKey::iTimer, "-7", std::nullopt, true, "-7", -7},
        {RemoteConfigKey::iTimer, "30", "0", true, "0", 0},
        {RemoteConfigKey::iTimer, "30", "0", false, "30", 30},
        {RemoteConfigKey::iTimer, std::nullopt, "0", false, "60", 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.key)) + " remote=" + c.remote.value_or("-") +
                     " override=" + c.debugOverride.value_or("-") + (c.development ? " dev" : " release"));
        // The flags stand in the order editor, development, debug; only the second changes from
        // row to row.
        Game::BuildFlags::Set(Game::BuildFlags{false, c.development, false});
        // Both stores are emptied before a row is applied. Otherwise the "30" of the row before
        // would hide the default 60 that the last row expects.
        RemoteSettings::ClearRemoteValues();
        ByteBrew().ClearRemoteDebugValues();
        if (c.remote) RemoteSettings::SetRemoteValue(c.key, c.remote);
        if (c.debugOverride) ByteBrew().SetRemoteDebugValue(c.key, c.debugOverride);
        // The text comes back untouched, spaces included, while the number is parsed from it: " 30
        // " stays " 30 " as text and reads as 30.
        EXPECT_EQ(ByteBrew().GetRemoteValue(c.key), c.text);
        EXPECT_EQ(ByteBrew().GetRemoteValueInt(c.key), c.number);
        // The static getter must follow the debug override too: remote "30" with override "0" in
        // development expects 0 from both.
        EXPECT_EQ(RemoteSettings::GetRemoteValueInt(c.key), c.number);
    }
}

TEST_F(RemoteValuesTest, AbKeysMatchExactlyAndInOrder) {
    struct Case {
        std::string abkey;
        AbKeys key, orKey1, orKey2;
        bool expected;
    };
    // An unused alternative is passed as none and must not match by itself: the text "none" asked
    // for as unlkdiff is false. An unknown text such as "brandnew" does not turn into none either.
    // Unlike the numbers, keys are not trimmed, so "sltdiff " fails.
    const std::vector<Case> cases = {
        {"none", AbKeys::none, AbKeys::none, AbKeys::none, true},
        {"sltdiff", AbKeys::sltdiff, AbKeys::none, AbKeys::none, true},
        {"sltdiff", AbKeys::unlkdiff, AbKeys::sltdiff, AbKeys::none, true},
        {"offline30", AbKeys::offline5, AbKeys::offline30, AbKeys::none, true},
        {"offline5", AbKeys::offline5, AbKeys::offline30, AbKeys::none, true},
        {"unlkdiff", AbKeys::sltdiff, AbKeys::none, AbKeys::none, false},
        {"SLTDIFF", AbKeys::sltdiff, AbKeys::none, AbKeys::none, false},
        {"sltdiff ", AbKeys::sltdiff, AbKeys::none, AbKeys::none, false},
        {"brandnew", AbKeys::none, AbKeys::none, AbKeys::none, false},
        {"none", AbKeys::unlkdiff, AbKeys::none, AbKeys::none, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.abkey + " as " + std::string(engine::EnumName(c.key)));
        RemoteSettings::SetRemoteValue(RemoteConfigKey::abkey, c.abkey);
        EXPECT_EQ(ByteBrew().IsAbKey(c.key, c.orKey1, c.orKey2), c.expected);
        EXPECT_EQ(RemoteSettings::IsAbKey(c.key, c.orKey1, c.orKey2), c.expected);
        // The level pattern hangs on the exact text "sltdiff"; the other texts, including
        // "SLTDIFF", give 0.
        EXPECT_EQ(RemoteSettings::GetLevelPattern(), c.abkey == "sltdiff" ? 1 : 0);
    }
}

TEST_F(RemoteValuesTest, ValuesDeliveredLaterAreReadOnTheNextCall) {
    ByteBrew().InitializeSDK();
    int deliveries = 0;
    // The handler may be set after InitializeSDK here, because outside the editor nothing is
    // delivered until the fake is told to do so.
    ByteBrew().OnInitializedLazy = [&] { ++deliveries; };
    Step();
    // This read comes before the first delivery on purpose: the later read must give 1, so the
    // first answer may not be kept.
    EXPECT_EQ(ByteBrew().GetLevelPattern(), 0);
    _events->DeliverValues({{"abkey", "sltdiff"}});
    // The handler runs once per delivery and not just for the first, hence the count of 2.
    _events->DeliverValues({{"abkey", "sltdiff"}, {"review_lv", "7"}});
    EXPECT_EQ(deliveries, 2);
    EXPECT_EQ(ByteBrew().GetLevelPattern(), 1);
    EXPECT_EQ(RemoteSettings::GetRemoteValueInt(RemoteConfigKey::review_lv), 7);
}

TEST_F(RemoteValuesTest, InsideTheEditorTheValuesCountAsDeliveredAtOnce) {
    Game::BuildFlags::Set(Game::BuildFlags{true, true, false});
    int deliveries = 0;
    // Set before InitializeSDK, since in the editor the callback fires during that call and no
    // frame is stepped before the count is read.
    ByteBrew().OnInitializedLazy = [&] { ++deliveries; };
    ByteBrew().InitializeSDK();
    EXPECT_EQ(deliveries, 1);
}

TEST_F(RemoteValuesTest, CloudValuesPatternsAndOverrides) {
    struct Case {
        const char* name;
        std::map<std::string, engine::RemoteConfigValue> remote;
        bool initialise;
        std::function<void()> overrides;
        bool development;
        std::string abPattern;
        std::int64_t anniversary;
    };
    // Values carry a type. An override written as a plain 0 is an int, which the 64-bit getter
    // passes over, so anniversary keeps its default 1; the same 0 as std::int64_t is taken.
    const std::vector<Case> cases = {
        // The defaults are filled by the start itself: before it nothing has a value.
        {"nothing before initialisation", {{"ab_pattern", std::string("intpzl")}}, false, [] {}, true, "", 0},
        {"defaults without remote values", {}, true, [] {}, true, "", 1},
        {"fetched values",
         {{"ab_pattern", std::string("intpzl")}, {"anniversary", std::int64_t{0}}},
         true,
         [] {},
         true,
         "intpzl",
         0},
        {"an override as a 64-bit integer",
         {},
         true,
         [] { Game::FirebaseRemoteConfigSDKProvider::SetDebugValue(Keys::anniversary, std::int64_t{0}); },
         true,
         "",
         0},
        {"an int override is not a 64-bit one",
         {},
         true,
         [] { Game::FirebaseRemoteConfigSDKProvider::SetDebugValue(Keys::anniversary, 0); },
         true,
         "",
         1},
        {"overrides ignored in a release build",
         {},
         true,
         [] {
             Game::FirebaseRemoteConfigSDKProvider::SetDebugValue(Keys::ab_pattern, std::string("intpzl"));
             Game::FirebaseRemoteConfigSDKProvider::SetDebugValue(Keys::anniversary, std::int64_t{0});
         },
         false,
         "",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: Restart switches the development flag back on, so the row's flags
        // come after it, and UseFakes replaces _cloudConfig, so the remote values must go into the
        // new object.
        Restart();
        UseFakes();
        Game::BuildFlags::Set(Game::BuildFlags{false, c.development, false});
        // Set before the start, because the fetch runs inside InitializeCloud.
        _cloudConfig->RemoteValues = c.remote;
        if (c.initialise) InitializeCloud();
        // Overrides are applied after the start and still count, so they are looked up when a
        // value is read and not merged in during initialisation.
        c.overrides();
        EXPECT_EQ(Cloud().GetStringValue(Keys::ab_pattern), c.abPattern);
        EXPECT_EQ(Cloud().GetLongValue(Keys::anniversary), c.anniversary);
        // Enabled means exactly 1; both a 0 and a value that does not exist yet read as disabled.
        EXPECT_EQ(Cloud().GetEnable(Keys::anniversary), c.anniversary == 1);
        EXPECT_EQ(Cloud().IsAbPattern(AbPattern::intpzl), c.abPattern == "intpzl");
        EXPECT_EQ(Cloud().IsAbPattern(AbPattern::none), c.abPattern == "none");
    }
}

TEST_F(RemoteValuesTest, AnUndefinedPatternIsFalseWithAWarning) {
    // A number outside the enum has no name to compare with, so the warning prints the number
    // itself.
    EXPECT_FALSE(Cloud().IsAbPattern(static_cast<AbPattern>(7)));
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Firebase Remote Config has not AbPattern[7]."));
}

TEST_F(RemoteValuesTest, AServiceFailureKeepsTheDefaultsAndAnyOtherErrorPropagates) {
    _cloudConfig->FetchOutcome = engine::FakeCloudRemoteConfigClient::Outcome::ServiceFailure;
    _cloudConfig->RemoteValues = {{"anniversary", std::int64_t{0}}};
    auto failed = Cloud().InitializeSDK();
    // A service failure is swallowed: the task ends successfully and only IsInitialized tells that
    // the fetch did not work.
    ASSERT_TRUE(failed.IsCompletedSuccessfully());
    EXPECT_FALSE(Cloud().IsInitialized());
    // The remote 0 was never activated, so the default 1 is still read.
    EXPECT_EQ(Cloud().GetLongValue(Keys::anniversary), 1);
    EXPECT_TRUE(
        _log->Contains(engine::LogLevel::Warning, "Firebase Remote Config initialize failed. message=fetch failed"));

    // The same provider is started again. A failed start does not block a later one, and this kind
    // of error is left in the task for the caller.
    _cloudConfig->FetchOutcome = engine::FakeCloudRemoteConfigClient::Outcome::OtherError;
    auto broken = Cloud().InitializeSDK();
    EXPECT_TRUE(broken.IsFaulted());
    EXPECT_THROW(broken.GetResult(), engine::InvalidOperationException);

    _cloudConfig->FetchOutcome = engine::FakeCloudRemoteConfigClient::Outcome::Ok;
    InitializeCloud();
    EXPECT_TRUE(Cloud().IsInitialized());
    // The default getter still answers 1, although the remote value activated by this start is 0.
    EXPECT_EQ(Cloud().GetDefaultLongValue(Keys::anniversary), 1);
    EXPECT_TRUE(_log->Contains("#Info# FirebaseRemoteConfig.ab_pattern: "));
    // Three starts, three times defaults before fetch; Activate appears once, as only the last
    // fetch succeeded.
    EXPECT_EQ(_cloudConfig->Calls, (std::vector<std::string>{"SetDefaults", "Fetch", "SetDefaults", "Fetch",
                                                             "SetDefaults", "Fetch", "Activate"}));
}

TEST_F(RemoteValuesTest, AFetchThatNeverEndsCostsTheHubFiveSeconds) {
    // Mediation and attribution are set to answer promptly, so that the cloud fetch is what holds
    // the hub back.
    _mediation->InitializeAfterFrames = 0;
    _attribution->AttributionAtRequest = 1;
    _cloudConfig->FetchOutcome = engine::FakeCloudRemoteConfigClient::Outcome::Pending;
    auto task = Hub().Initialize("", "", {});
    // Frames last 0.25 s, so the 5 s limit takes 20 of them; 400 is just a generous bound that
    // stops the loop if the hub hangs.
    _frames.StepUntil([&] { return task.IsCompleted(); }, 400);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Firebase Remote Config did not answer within 5 s"));
    EXPECT_EQ(Cloud().GetStringValue(Keys::ab_pattern), "");
    // Giving up the wait does not cancel the fetch: an answer that arrives late still completes
    // the provider.
    _cloudConfig->CompleteFetch(engine::FakeCloudRemoteConfigClient::Outcome::Ok);
    EXPECT_TRUE(Cloud().IsInitialized());
}

}  // namespace
}  // namespace servicestest
