/*
 * Calls the static analytics facade against local clients that write JSON lines into the test's
 * data folder, then reads those files back and compares names, values and parameter order. The
 * fixture first brings up the cloud and attribution providers, since the facade calls in the tests
 * come after both are ready. The short readers reread one file on each call and filter it by kind,
 * so a result holds what has been written up to that moment, oldest first. Some tests leave the
 * facade aside and check the attribution token table, the log form of an event and the fallback
 * for hand-edited service settings.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Exceptions.h"
#include "engine/clients/analytics/JsonLinesLog.h"
#include "engine/clients/analytics/LocalCloudAnalyticsClient.h"
#include "engine/core/Application.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/attribution/AdjustEventToken.h"
#include "tests/game/services/ServicesFixture.h"

namespace servicestest {
namespace {

using Game::Analytics;
using Game::Difficulty;
using Game::LevelInfo;
using nlohmann::json;

// The facade on the local clients, checked on what they wrote: event analytics (E),
// cloud analytics (C), attribution (A) and mediation tracking (M).
class AnalyticsTest : public ServicesTest {
public:
    // Leaves both providers ready before a test body runs. The order matters: the clients are put
    // in place first, then the two starts are requested, then frames are stepped until both tasks
    // end.
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
        // The clients get the same DataFolder() that Lines reads from; with another folder the
        // readers would look at files nobody writes.
        Game::SDKProvider::UseClients(Game::ServiceClients::CreateLocal(DataFolder()));
        auto cloud = Hub().Firebase().InitializeSDK(true, {});
        // The dependency check answers from a worker thread; let it answer before frames run.
        std::dynamic_pointer_cast<engine::LocalCloudAnalyticsClient>(Hub().Clients().CloudAnalytics)->WaitForWorker();
        auto attribution = Hub().Adjust().InitializeSDK({}, {});
        // The cap of 40 frames keeps a start that never ends from hanging the run. The two
        // assertions below then turn it into a failure, and a fatal failure in SetUp makes gtest
        // skip the test body.
        _frames.StepUntil([&] { return cloud.IsCompleted() && attribution.IsCompleted(); }, 40);
        ASSERT_TRUE(Hub().Firebase().IsInitialized());
        ASSERT_TRUE(Hub().Adjust().IsInitialized());
    }

    // Returns the entries of one kind in file order. The file is read afresh on each call, so a
    // vector taken earlier does not grow when more events are sent.
    std::vector<json> Lines(const char* file, const std::string& kind) {
        std::vector<json> found;
        for (auto& line : engine::JsonLinesLog::ReadAll(DataFolder() + "/" + file))
            if (line["kind"] == kind) found.push_back(line);
        return found;
    }
    // Custom and progression events share one file and differ only in their kind, so a LevelStart
    // adds one entry here and one to Progression().
    std::vector<json> E() { return Lines("analytics_event.jsonl", "custom"); }
    std::vector<json> Progression() { return Lines("analytics_event.jsonl", "progression"); }
    std::vector<json> C() { return Lines("analytics_cloud.jsonl", "event"); }
    std::vector<json> A() { return Lines("attribution.jsonl", "event"); }
    std::vector<json> M() { return Lines("ads.jsonl", "track"); }
    // Builds the expected parameters as an array of [name, value] pairs, the form the logs use. An
    // object would lose the order, because nlohmann::json sorts its keys. The value's type counts
    // too: {"level", "7"} and {"level", 7} are not equal.
    static json Params(std::initializer_list<std::pair<const char*, json>> pairs) {
        // Starting from an explicit array makes an empty list [] and not null, which is what a
        // default-constructed json would be.
        json list = json::array();
        for (auto& [k, v] : pairs) list.push_back(json::array({k, v}));
        return list;
    }
};

// One LevelStart is formed differently for each receiver: level 7 is the text "7" for event
// analytics and the number 7 for the cloud, and the difficulty is part of the progression's
// environment but a parameter of its own in the custom event.
TEST_F(AnalyticsTest, LevelStartSendsEveryReceiverItsParametersInOrder) {
    auto pack = LevelInfo::PuzzlePack(7, Difficulty::Hard, Game::PuzzlePackKey::Cats, false, false);
    Analytics::LevelStart(*pack);
    ASSERT_EQ(Progression().size(), 1u);
    EXPECT_EQ(Progression()[0]["name"], "Started");
    // A start has no play time yet, so value is sent as empty text; the parameter itself stays in
    // the list.
    EXPECT_EQ(Progression()[0]["params"],
              Params({{"environment", "PuzzlePack_Cats_Hard"}, {"stage", "7"}, {"value", ""}}));
    ASSERT_EQ(E().size(), 1u);
    EXPECT_EQ(E()[0]["name"], "Level");
    EXPECT_EQ(E()[0]["params"],
              Params({{"mode", "PuzzlePack_Cats"}, {"level", "7"}, {"difficulty", "Hard"}, {"status", "start"}}));
    ASSERT_EQ(C().size(), 1u);
    EXPECT_EQ(C()[0]["name"], "level_start");
    EXPECT_EQ(C()[0]["params"], Params({{"level", 7}, {"mode", "PuzzlePack_Cats"}}));
    EXPECT_TRUE(M().empty());  // mediation tracking hears of main levels only

    Analytics::LevelStart(*LevelInfo::LevelMode(5, Difficulty::Normal, false, false, std::nullopt));
    // The count is one after two starts, so the entry comes from the main level 5 and the pack
    // level 7 added nothing.
    ASSERT_EQ(M().size(), 1u);
    EXPECT_EQ(M()[0]["name"], "level_start");
    EXPECT_EQ(M()[0]["params"], Params({{"value", "5"}}));
    EXPECT_TRUE(_log->Contains("MaxTrackingSDKProvider.TrackEvent: level_start"));
}

// A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, where plain rounding up
// would give 3 and 4. 12.49 becomes 12 in either case.
TEST_F(AnalyticsTest, PlayTimeIsRoundedHalfToEven) {
    auto level = LevelInfo::LevelMode(3, Difficulty::Expert, false, false, std::nullopt);
    Analytics::LevelStart(*level);
    for (float playtime : {2.5f, 3.5f, 12.49f}) Analytics::LevelComplete(*level, playtime);
    auto progression = Progression();
    // One start and three completions make four entries, so the completions sit at indexes 1 to 3,
    // and index 2 of their parameters is the value.
    ASSERT_EQ(progression.size(), 4u);
    EXPECT_EQ(progression[1]["params"][2], json::array({"value", "2"}));
    EXPECT_EQ(progression[2]["params"][2], json::array({"value", "4"}));
    EXPECT_EQ(progression[3]["params"][2], json::array({"value", "12"}));
    auto cloud = C();
    ASSERT_EQ(cloud.size(), 4u);
    // The cloud gets the same rounded time as a number, not as text.
    EXPECT_EQ(cloud[3]["params"], Params({{"level", 3}, {"mode", "Level"}, {"time", 12}}));
    EXPECT_EQ(E().back()["params"][3], json::array({"status", "complete"}));
}

// The status events take their level from the last LevelStart, not from the call at hand: the skip
// names level 12, yet the Level event after it still says 11.
TEST_F(AnalyticsTest, StatusEventsCarryTheLastStartedLevel) {
    Analytics::LevelStart(*LevelInfo::LevelMode(11, Difficulty::Normal, false, false, std::nullopt));
    Analytics::LevelSkip(12);
    Analytics::LevelReload();
    Analytics::LevelExit();
    auto events = E();
    // The start gives one event and the three later calls give two each, a named event followed by
    // a Level event with the status: 1 + 3 * 2 = 7.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[1]["name"], "level_skip");
    EXPECT_EQ(events[1]["params"], Params({{"level", "12"}}));
    EXPECT_EQ(events[2]["params"],
              Params({{"mode", "Level"}, {"level", "11"}, {"difficulty", "Normal"}, {"status", "retry"}}));
    EXPECT_EQ(events[3]["name"], "level_reload");
    // An event without parameters is logged with an empty array, not with null.
    EXPECT_EQ(events[3]["params"], json::array());
    EXPECT_EQ(events[4]["params"][3], json::array({"status", "reload"}));
    EXPECT_EQ(events[6]["params"][3], json::array({"status", "exit"}));
}

TEST_F(AnalyticsTest, TextRulesForTimesErrorsAndNames) {
    // Download times are limited to 0 to 60 and rounded half to even: 75.2 gives 60, -1 gives 0,
    // 30.5 gives 30 and 31.5 gives 32. The halves are exact in a float, so no representation error
    // decides the rounding.
    for (float seconds : {75.2f, -1.0f, 30.5f, 31.5f}) Analytics::DownloadPicture(seconds);
    Analytics::DownloadError("exception", "Time out while reading data");
    Analytics::LoadBundleError("result", "short");
    Analytics::AdInterDisplay(engine::AdInfo{"inter-unit", "INTER", "", "", 0.02});
    Analytics::AdRewardDisplay(engine::AdInfo{"reward-unit", "REWARDED", "Net", "Hint", 0.05});
    auto pack = LevelInfo::PuzzlePack(2, Difficulty::Normal, Game::PuzzlePackKey::Dogs, false, false);
    Analytics::PictureRating(*pack, Game::PictureRating::Like);
    Analytics::AcquiredGemsFromClear(30, Game::GameMode::PuzzlePack, Game::PuzzlePackKey::Dogs);
    Analytics::UsedGemsFromHint();

    auto events = E();
    // Four downloads, two errors, two ad displays, one rating and two gem events make 11, and the
    // indexes below follow that order.
    ASSERT_EQ(events.size(), 11u);
    EXPECT_EQ(events[0]["params"], Params({{"time", "60"}}));
    EXPECT_EQ(events[1]["params"], Params({{"time", "0"}}));
    EXPECT_EQ(events[2]["params"], Params({{"time", "30"}}));
    EXPECT_EQ(events[3]["params"], Params({{"time", "32"}}));
    // The message loses its spaces and is then cut to 15 characters: "Timeoutwhilereadingdata"
    // ends after "rea". Cutting first would leave fewer letters. The shorter text in the next
    // check passes unchanged.
    EXPECT_EQ(events[4]["params"], Params({{"type", "exception"}, {"shortMsg", "Timeoutwhilerea"}}));
    EXPECT_EQ(events[5]["params"], Params({{"type", "result"}, {"shortMsg", "short"}}));
    EXPECT_EQ(events[6]["name"], "ad_impression_inter");
    // An empty network name or placement is sent as "unknown", so the parameter is never blank
    // here.
    EXPECT_EQ(events[6]["params"], Params({{"networkName", "unknown"}, {"placement", "unknown"}}));
    EXPECT_EQ(events[7]["params"], Params({{"networkName", "Net"}, {"placement", "Hint"}}));
    EXPECT_EQ(events[8]["params"],
              Params({{"mode", "PuzzlePack"}, {"level", "2"}, {"difficulty", "Normal"}, {"pictureRating", "Like"}}));
    EXPECT_EQ(events[9]["params"],
              Params({{"count", "30"}, {"itemType", "ClearReward"}, {"itemId", "PuzzlePack_Dogs"}}));
    EXPECT_EQ(events[10]["params"], Params({{"count", "100"}, {"itemType", "Hint"}, {"itemId", "Hint"}}));

    auto cloud = C();
    ASSERT_EQ(cloud.size(), 2u);
    EXPECT_EQ(cloud[0]["params"], Params({{"value", 1}}));
    // nlohmann::json treats 1 and 1.0 as equal, so the comparison above would also accept a
    // floating-point value; this check pins the stored type.
    EXPECT_TRUE(cloud[0]["params"][0][1].is_number_integer());
    EXPECT_EQ(cloud[1]["params"], Params({{"value", 1.5}}));
}

// The receivers filter separately. 40 reaches all three, while 45 has no token and is no event
// analytics count, so only the cloud gets it. A consecutive count of 0 sends nothing, and a total
// of 8 goes to event analytics without a token.
TEST_F(AnalyticsTest, MilestonesReachAttributionOnlyWithATokenAndEventAnalyticsOnlyOnTheirCounts) {
    Analytics::CompleteNum(40);
    Analytics::CompleteNum(45);
    Analytics::ConsecutiveLoginCount(0);
    Analytics::ConsecutiveLoginCount(3);
    Analytics::TotalLoginCount(8);

    auto attribution = A();
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_EQ(attribution[0]["name"], "dummy_cn40_a");
    EXPECT_EQ(attribution[0]["params"], json::array());
    EXPECT_EQ(attribution[1]["name"], "dummy_cl3_a");

    auto cloud = C();
    // Only the two CompleteNum calls are here; the login counts do not go to the cloud.
    ASSERT_EQ(cloud.size(), 2u);
    EXPECT_EQ(cloud[0]["params"], Params({{"num", 40}}));
    EXPECT_EQ(cloud[1]["params"], Params({{"num", 45}}));

    auto events = E();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "complete_num");
    EXPECT_EQ(events[0]["params"], Params({{"completeNum", "40"}}));
    EXPECT_EQ(events[1]["name"], "consecutive_login_count");
    EXPECT_EQ(events[1]["params"], Params({{"count", "3"}}));
    EXPECT_EQ(events[2]["name"], "total_login_count");
}

TEST_F(AnalyticsTest, TokenLookupsStayInsideTheTable) {
    EXPECT_EQ(Game::AdjustEventToken::GetCompleteNumToken(65), "dummy_cn65_a");
    // An empty string is the answer for a number without a token, whether it lies between known
    // counts or outside them. The lookup does not throw.
    for (int num : {60, 420, 0, 19}) EXPECT_EQ(Game::AdjustEventToken::GetCompleteNumToken(num), "") << num;
    EXPECT_EQ(Game::AdjustEventToken::GetConsecutiveLoginCountToken(2), "");
    EXPECT_EQ(Game::AdjustEventToken::GetConsecutiveLoginCountToken(7), "dummy_cl7_a");
    EXPECT_EQ(Game::AdjustEventToken::GetTotalLoginCountToken(8), "");
    EXPECT_EQ(Game::AdjustEventToken::GetTotalLoginCountToken(3), "dummy_tl3_a");
}

// Each text breaks at a different point: numbers too large for a double, a missing closing brace,
// an array as the root, and a token that is not a string. All must end in the same
// FormatException; another exception type would leave the try block and fail the test.
TEST(AdjustEventTokenTest, AMalformedTableIsAFormatErrorWithoutItsText) {
    for (const char* text :
         {R"({"CompleteNum20TokenAndroid":"secret","x":1e400})", R"({"x":-1e309})",
          R"({"CompleteNum20TokenAndroid":"secret")", R"(["secret"])", R"({"CompleteNum20TokenAndroid":20})"}) {
        SCOPED_TRACE(text);
        try {
            (void)Game::AdjustEventToken::FromText(text);
            ADD_FAILURE() << "read as a table";
        } catch (const engine::FormatException& e) {
            // JSON parser messages can quote the input they stopped at, so the error text is
            // checked for both the token value and the oversized number.
            EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("e40"), std::string::npos) << e.what();
        }
    }
    // A table with a single member is accepted, so absent members are not a format error.
    EXPECT_EQ(
        Game::AdjustEventToken::FromText(R"({"CompleteNum20TokenAndroid":"t"})").Field("CompleteNum20TokenAndroid"),
        "t");
}

// services.local.json is edited by hand: a member of the wrong type is reported and its section
// runs on the defaults; the other sections keep what was given.
TEST_F(ServicesTest, LocalServiceSettingsOfTheWrongTypeFallBackToTheDefaults) {
    for (const char* file : {R"({"bidder":{"answerAfterFrames":"soon"},"social":{"initAfterFrames":1}})",
                             R"({"attribution":{"afterRequests":"x"}})", R"({"social":{"initAfterFrames":[1]}})",
                             R"({"cloudAnalytics":{"dependenciesAvailable":"yes"}})", R"({"ads":{"interstitial":5}})",
                             R"({"bidder":7,"social":"x"})"}) {
        SCOPED_TRACE(file);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before CreateLocal reads it. Opening it also empties the file of the previous case.
        std::ofstream(DataFolder() + "/services.local.json") << file;
        // Without this, the warning of an earlier case would satisfy the check at the end of the
        // loop.
        _log->Clear();
        // Declared outside the macro because the assignment happens in the macro's own block and
        // the clients are examined after it.
        Game::ServiceClients clients;
        EXPECT_NO_THROW(clients = Game::ServiceClients::CreateLocal(DataFolder()));
        EXPECT_TRUE(clients.Mediation && clients.Bidder && clients.Attribution && clients.Social &&
                    clients.CloudAnalytics);
        EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "services.local.json \""));
    }
}

TEST_F(AnalyticsTest, RevenueEventsAndTheLogFormOfAGameEvent) {
    Analytics::AdTrackingBanner(engine::AdInfo{"banner-unit", "BANNER", "Net", "", 0.25});
    auto cloud = C();
    ASSERT_EQ(cloud.size(), 1u);
    EXPECT_EQ(cloud[0]["name"], "ad_impression");
    // The revenue 0.25 is exact in binary, so it can be compared as a number without a tolerance.
    EXPECT_EQ(cloud[0]["params"], Params({{"ad_platform", "MAX"},
                                          {"ad_source", "Net"},
                                          {"ad_unit_name", "banner-unit"},
                                          {"ad_format", "BANNER"},
                                          {"value", 0.25},
                                          {"currency", "USD"}}));

    // The explicit int64 and the double give one parameter of each numeric kind; they are printed
    // as 40 and 1.5, in the order of the list.
    Game::AnalyticsGameEvent event("complete_num", std::make_shared<engine::ParamList>(
                                                       engine::ParamList{{"num", std::int64_t{40}}, {"rate", 1.5}}));
    EXPECT_EQ(event.ToLogString(),
              "Sending event 'complete_num' - EventParams (2)\nParam 'num' (value: 40))\nParam 'rate' (value: 1.5))");
    // An event built from a name alone is logged with a count of 0 and no parameter lines.
    EXPECT_EQ(Game::AnalyticsGameEvent("app_open").ToLogString(), "Sending event 'app_open' - EventParams (0)");
}

TEST_F(AnalyticsTest, AMissingSkinIsAWarningAndNothingIsSent) {
    // No skin info is found for this key, so the call stops at the warning. The call with Frame01
    // below shows that the same path does send once the lookup succeeds.
    Analytics::UsedGemsFromUnlockSkin(100, Game::SkinKey::BgLast);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "skinInfo is not found."));
    EXPECT_TRUE(E().empty());
    Analytics::UsedGemsFromUnlockSkin(100, Game::SkinKey::Frame01);
    ASSERT_EQ(E().size(), 1u);
    EXPECT_EQ(E()[0]["params"], Params({{"count", "100"}, {"itemType", "UnlockSkin"}, {"itemId", "Unlock_Frame"}}));
}

}  // namespace
}  // namespace servicestest
