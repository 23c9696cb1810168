#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/clients/ads/LocalAdMediationClient.h"
#include "engine/clients/analytics/JsonLinesLog.h"
#include "engine/clients/analytics/LocalEventAnalyticsClient.h"
#include "engine/clients/remote_config/LocalCloudRemoteConfigClient.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class LocalServiceClientsTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "local-services-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        // A quarter of a second per frame makes the ad timings countable: a show of 2.0 seconds
        // lasts eight frames.
        _frames = enginetest::FrameDriver(0.25);
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(_folder);
    }
    std::string File(const char* name) const { return (_folder / name).string(); }
    void Write(const char* name, const std::string& text) const { std::ofstream(File(name)) << text; }

    // Turns the ad callbacks into one flat list of strings, so that a test can compare their order
    // as well as their number. The lambdas keep a pointer to the recorder, which must therefore
    // stay where it is while the client can still call them.
    struct Recorder {
        std::vector<std::string> Events;
        AdMediationCallbacks Callbacks() {
            AdMediationCallbacks c;
            c.Initialized = [this](const MediationConfiguration& m) {
                Events.push_back(std::string("init ") + (m.IsSuccessfullyInitialized ? "ok" : "failed"));
            };
            c.Loaded = [this](const std::string& u, const AdInfo&) { Events.push_back("loaded " + u); };
            c.LoadFailed = [this](const std::string& u, const AdError&) { Events.push_back("loadFailed " + u); };
            c.Displayed = [this](const std::string& u, const AdInfo&) { Events.push_back("displayed " + u); };
            c.DisplayFailed = [this](const std::string& u, const AdError&, const AdInfo&) {
                Events.push_back("displayFailed " + u);
            };
            c.Hidden = [this](const std::string& u, const AdInfo&) { Events.push_back("hidden " + u); };
            c.RewardReceived = [this](const std::string& u, const std::string&, const AdInfo&) {
                Events.push_back("reward " + u);
            };
            return c;
        }
    };

    std::filesystem::path _folder;
};

TEST_F(LocalServiceClientsTest, AHeadlessAdClosesByItselfInUnscaledTimeWithTheRewardWhereSet) {
    for (const char* timing : {"beforeClose", "afterClose", "never"}) {
        SCOPED_TRACE(timing);
        LocalAdSettings settings = LocalAdSettings::FromJson({{"reward", timing}, {"showSeconds", 2.0}});
        auto client = std::make_shared<LocalAdMediationClient>(settings, File("ads.jsonl"));
        Recorder recorder;
        client->SetCallbacks(recorder.Callbacks());
        client->Initialize({"r"});
        client->LoadRewardedAd("r");
        // Two frames are enough for both the initialization and the load to be answered, in that
        // order.
        _frames.Step(2);
        ASSERT_TRUE(client->IsRewardedAdReady("r"));
        Time::SetTimeScale(0);  // the placeholder keeps counting while the game stands still
        client->ShowRewardedAd("r", "Hint", std::nullopt);
        _frames.Step(1);
        ASSERT_TRUE(client->CurrentShow());
        EXPECT_EQ(client->CurrentShow()->Placement, "Hint");
        // With the frame before, nine frames of 0.25 seconds make 2.25 seconds, just past the 2.0
        // seconds of the show. The ad is then gone without any call to Close.
        _frames.Step(8);
        EXPECT_FALSE(client->CurrentShow());
        std::vector<std::string> expected = {"init ok", "loaded r", "displayed r"};
        // The reward is the one thing that moves: with "beforeClose" it stands between displayed
        // and hidden, with "afterClose" it comes last, and with "never" the list ends after four
        // events.
        if (std::string(timing) == "beforeClose") expected.push_back("reward r");
        expected.push_back("hidden r");
        if (std::string(timing) == "afterClose") expected.push_back("reward r");
        EXPECT_EQ(recorder.Events, expected);
        // The time scale is shared by the whole engine, so it is put back before the next timing
        // runs.
        Time::SetTimeScale(1);
    }
}

TEST_F(LocalServiceClientsTest, FillSettingsAndTheCloseButton) {
    // A failCount of 1 makes the first load fail and lets the second one through.
    auto client = std::make_shared<LocalAdMediationClient>(
        LocalAdSettings::FromJson({{"interstitial", {{"mode", "fail"}, {"failCount", 1}}}}), File("ads.jsonl"));
    Recorder recorder;
    client->SetCallbacks(recorder.Callbacks());
    // A show without a loaded ad is answered with displayFailed, and as no frame has passed since
    // the client was created, it also becomes the first line of the log.
    client->ShowInterstitial("i", "", std::nullopt);  // nothing loaded
    client->LoadInterstitial("i");
    _frames.Step(2);
    client->LoadInterstitial("i");
    _frames.Step(2);
    client->ShowInterstitial("i", "", std::nullopt);
    _frames.Step(1);
    client->Close();
    // Closing twice is allowed: the second call finds no show and must not produce another hidden
    // event.
    client->Close();
    _frames.Step(20);  // the show's own timer finds it already closed
    EXPECT_EQ(recorder.Events,
              (std::vector<std::string>{"displayFailed i", "loadFailed i", "loaded i", "displayed i", "hidden i"}));
    // Every call and callback is on record, with its parameters in order.
    auto lines = JsonLinesLog::ReadAll(File("ads.jsonl"));
    ASSERT_FALSE(lines.empty());
    // Sequence numbers start at 1. The entry belongs to the early show, and the empty placement is
    // logged as an empty string instead of being left out.
    EXPECT_EQ(lines[0]["seq"], 1);
    EXPECT_EQ(lines[0]["receiver"], "M");
    EXPECT_EQ(lines[0]["name"], "Show");
    EXPECT_EQ(lines[0]["params"], nlohmann::json::parse(R"([["adUnit","i"],["format","INTER"],["placement",""]])"));
}

TEST_F(LocalServiceClientsTest, EventAnalyticsRemoteValuesComeFromTheValuesFile) {
    // Initialization comes after one frame and the values after three, which leaves a span in
    // which the client is initialized but still answers with the caller's defaults.
    Write("remote_event.json",
          R"({"values":{"abkey":"sltdiff","iTimer":30},"initAfterFrames":1,"deliverAfterFrames":3})");
    auto client = std::make_shared<LocalEventAnalyticsClient>(File("remote_event.json"), File("e.jsonl"));
    int updates = 0;
    client->Start();
    EXPECT_FALSE(client->IsInitialized());
    _frames.Step(1);
    EXPECT_TRUE(client->IsInitialized());
    EXPECT_EQ(client->GetRemoteValue("abkey", "none"), "none");
    // One frame and two more make the three of deliverAfterFrames, so the values are in before the
    // callback is registered.
    _frames.Step(2);
    // Values that came before anyone listened are announced on registration.
    client->SetRemoteValuesUpdatedCallback([&] { ++updates; });
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(client->GetRemoteValue("abkey", "none"), "sltdiff");
    // Values are handed out as text, so the JSON number 30 reads back as "30", while a key the
    // file does not have gives the default passed in.
    EXPECT_EQ(client->GetRemoteValue("iTimer", "60"), "30");
    EXPECT_EQ(client->GetRemoteValue("review_lv", "3"), "3");
    Write("remote_event.json", R"({"values":{"abkey":"replay"}})");
    // No frame is stepped after this call: Reload reads the file and announces the new values
    // before it returns.
    client->Reload();
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(client->GetRemoteValue("abkey", "none"), "replay");

    // The byte 0xFF cannot occur in valid UTF-8. The log must still take the event and write
    // U+FFFD, the three bytes EF BF BD, in its place.
    client->LogCustomEvent("use_hint", {{"usedBy", "gem"}, {"bad", std::string("\xff")}});
    auto lines = JsonLinesLog::ReadAll(File("e.jsonl"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["params"][0], nlohmann::json::array({"usedBy", "gem"}));
    EXPECT_EQ(lines.back()["params"][1][1], "\xEF\xBF\xBD");  // invalid UTF-8 replaced, not thrown
}

TEST_F(LocalServiceClientsTest, ABrokenValuesFileLeavesTheDefaultsWithAWarning) {
    Write("remote_event.json", "{not json");
    auto client = std::make_shared<LocalEventAnalyticsClient>(File("remote_event.json"), File("e.jsonl"));
    client->Start();
    // Frames are run past the start so that the default is shown to hold later on too, not just
    // before a delivery could have happened.
    _frames.Step(4);
    EXPECT_EQ(client->GetRemoteValue("abkey", "none"), "none");
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "is not usable"));
}

TEST_F(LocalServiceClientsTest, CloudFetchOutcomesFromTheValuesFile) {
    // One round of the table: the text is the complete values file, with "" meaning that there is
    // no file, and the number is what the client must return for "anniversary" at the end.
    struct Case {
        const char* file;
        const char* outcome;  // "ok", "service", "other"
        std::int64_t anniversary;
    };
    // The default is 1 and several files hold 0, so the final number tells whether fetched values
    // were taken over. The first case ends at 0; the second fails and stays at 1 although its file
    // has a 0. The value 1e400 is larger than a double can hold.
    for (const Case& c :
         {Case{R"({"values":{"ab_pattern":"intpzl","anniversary":0},"fetch":"ok"})", "ok", 0},
          Case{R"({"values":{"anniversary":0},"fetch":"fail"})", "service", 1},
          Case{R"({"fetch":"error"})", "other", 1}, Case{"", "ok", 1},
          // A hand-edited file of another shape fails as the service's own fault.
          Case{"[1,2]", "service", 1}, Case{R"({"values":{"anniversary":0},"fetch":5})", "service", 1},
          Case{R"({"values":[0]})", "service", 1}, Case{R"({"values":{"anniversary":1e400}})", "service", 1}}) {
        SCOPED_TRACE(c.file);
        // The file of the round before is still in the folder, so the case without a file has to
        // remove it.
        if (*c.file)
            Write("remote_cloud.json", c.file);
        else
            std::filesystem::remove(File("remote_cloud.json"));
        LocalCloudRemoteConfigClient client(File("remote_cloud.json"));
        auto defaults = client.SetDefaultsAsync({{"ab_pattern", std::string()}, {"anniversary", std::int64_t{1}}});
        auto fetch = client.FetchAsync();
        // The defaults and the fetch are both started before this one frame, which is enough to
        // complete the fetch, whether it succeeds or fails.
        _frames.Step(1);
        ASSERT_TRUE(fetch.IsCompleted());
        if (std::string(c.outcome) == "service") {
            EXPECT_THROW(fetch.GetResult(), RemoteConfigException);
        }
        if (std::string(c.outcome) == "other") {
            EXPECT_THROW(fetch.GetResult(), InvalidOperationException);
        }
        // Only a successful fetch is activated, so the failing cases read the value given to
        // SetDefaultsAsync.
        if (std::string(c.outcome) == "ok") {
            auto activate = client.ActivateAsync();
            _frames.Step(1);
            ASSERT_TRUE(activate.IsCompletedSuccessfully());
        }
        EXPECT_EQ(client.GetInt64("anniversary"), c.anniversary);
    }
}

}  // namespace
