/*
 * Checks when timed events open, close and count down, how their pictures load, and how medals and
 * achievement rows follow from completed levels. Tests that depend on time first move the
 * fixture's pinned UTC clock with SetUtc or Advance, some also switch the zone, and then they ask
 * EventUtils, the banner or Achievements. Sprite loads and later banner updates need frames, so
 * _frames.Step stands between such a change and the expectation on it. Clock, zone and build flags
 * are process-wide state, which the fixture's SetUp puts back to known values before the next
 * test.
 */
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/achievements/Achievements.h"
#include "game/features/events/EventSpriteLoader.h"
#include "game/features/events/EventUtils.h"
#include "game/features/events/UIEventBanner.h"
#include "game/foundation/levels/LevelCounts.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using Game::Difficulty;
using Game::EventKey;
using Game::EventUtils;
using progressiontest::ProgressionTest;

using EventRulesTest = ProgressionTest;

// Marks the value as UTC, so that ToLocalTime has a zone to convert from; the time parts default
// to midnight, which is where the event windows begin and end.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

// A window is half open: the start instant belongs to the event, the end instant does not. Harvest
// Festival can therefore end at the same instant Halloween starts without both being open.
TEST_F(EventRulesTest, EachEventIsOpenFromItsStartUpToButNotAtItsEnd) {
    struct Case {
        const char* what;
        DateTime now;
        EventKey key;
        // Both flags false means the event is over. Open and future are never both true in the
        // table, so each row names one of three states: past, open or yet to come.
        bool open, future;
    };
    // One tick is the smallest step the clock can take, so start or end minus one tick tests the
    // last instant before a boundary, where a comparison off by one would show.
    const TimeSpan tick(1);
    const Case cases[] = {
        {"Halloween's start exactly", Utc(2024, 10, 19), EventKey::Halloween, true, false},
        {"the previous event ends there", Utc(2024, 10, 19), EventKey::HarvestFestival, false, false},
        {"one tick before the end", Utc(2024, 11, 1) - tick, EventKey::Halloween, true, false},
        {"the end exactly", Utc(2024, 11, 1), EventKey::Halloween, false, false},
        {"one tick before the start", Utc(2024, 10, 19) - tick, EventKey::Halloween, false, true},
        {"the November gap", Utc(2024, 11, 5), EventKey::Halloween, false, false},
        {"the November gap, next event", Utc(2024, 11, 5), EventKey::Thanksgiving, false, true},
        {"New Year's Eve", Utc(2024, 12, 31, 23, 59), EventKey::NewYear, true, false},
        {"across the year", Utc(2025, 1, 3), EventKey::NewYear, true, false},
        {"across the year, next event", Utc(2025, 1, 3), EventKey::WinterWonderland, false, true},
        {"after the last window", Utc(2025, 1, 17), EventKey::WinterWonderland, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUtc(c.now);
        EXPECT_EQ(EventUtils::IsOpenEvent(c.key, false), c.open);
        EXPECT_EQ(EventUtils::IsFutureEvent(c.key, false), c.future);
    }
    // At any moment at most one event is open.
    for (DateTime now = Utc(2024, 8, 1); now < Utc(2025, 2, 1); now += TimeSpan(0, 6, 0, 0)) {
        // The sweep takes four samples a day over 184 days, 736 in all. It covers the gaps between
        // windows as well as the change of year, where a comparison by month and day alone would
        // go wrong.
        SetUtc(now);
        int open = 0;
        // The bool adds 0 or 1, so the sum is the number of open events. ASSERT_LE then stops at
        // the first bad moment instead of reporting the same overlap at every later sample.
        for (EventKey key : EventUtils::GetSchedulingEventKeys()) open += EventUtils::IsOpenEvent(key, false);
        ASSERT_LE(open, 1) << now.ToString();
    }
}

TEST_F(EventRulesTest, KeysNamesAndAKeyWithoutARow) {
    const auto scheduled = EventUtils::GetSchedulingEventKeys();
    // An assertion, not an expectation: front() and back() on an empty vector are undefined, so
    // the test has to stop here if the list is empty.
    ASSERT_EQ(scheduled.size(), 11u);
    EXPECT_EQ(scheduled.front(), EventKey::TropicalParadise);
    EXPECT_EQ(scheduled.back(), EventKey::WinterWonderland);
    const auto all = EventUtils::GetAllEventKeys();
    // The full list is the eleven scheduled keys plus None, which comes first. Code that needs a
    // date for a key must use the scheduled list, because None has no row to look up.
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all.front(), EventKey::None);
    EXPECT_EQ(EventUtils::GetEventNameLocalizationKey(EventKey::WinterWonderland), "EVENT_WINTERWONDERLAND");
    // EXPECT_THROW would check only the type, and the exact message matters here too. If nothing
    // is thrown, FAIL() records the failure and leaves the test.
    try {
        EventUtils::GetEventDateInfo(EventKey::None);
        FAIL() << "None has no row";
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "eventKey[None] is not defined.");
    }
    // The open check does not treat an undefined key as merely closed; it throws too.
    EXPECT_THROW(EventUtils::IsOpenEvent(EventKey::None, false), engine::Exception);
}

// The end is shown as local wall-clock time, while the time left is a difference between two UTC
// instants. From 10-26 12:00 to 11-01 00:00 UTC is 5 days 12 hours in every zone; subtracting
// Berlin's wall clocks, 14:00 from 01:00, would give 5 days 11 hours.
TEST_F(EventRulesTest, TheEndShowsInTheLocalZoneAndTheTimeLeftDoesNotDependOnIt) {
    struct Case {
        const char* zone;
        DateTime localEnd;
    };
    // Halloween ends 2024-11-01 00:00 UTC; Berlin has left summer time on 10-27, Los Angeles
    // leaves it on 11-03.
    const Case cases[] = {
        {"Asia/Tokyo", DateTime(2024, 11, 1, 9, 0, 0)},
        {"America/Los_Angeles", DateTime(2024, 10, 31, 17, 0, 0)},
        {"Europe/Berlin", DateTime(2024, 11, 1, 1, 0, 0)},
        {"UTC", DateTime(2024, 11, 1, 0, 0, 0)},
    };
    // Berlin's wall clock reads 14:00 (summer time): the naive local difference would be an
    // hour short.
    SetUtc(Utc(2024, 10, 26, 12, 0, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        // The zone changes while the clock stands still, so a local time or offset remembered from
        // the previous case would show up as a wrong end here.
        SetZone(c.zone);
        const DateTime end = EventUtils::GetEndLocalTime(EventKey::Halloween);
        // Comparing text to the minute checks what a player would read, without regard to the kind
        // of DateTime on either side.
        EXPECT_EQ(end.ToString("yyyy-MM-dd HH:mm"), c.localEnd.ToString("yyyy-MM-dd HH:mm"));
        EXPECT_EQ(EventUtils::GetRemainTime(EventKey::Halloween), TimeSpan(5, 12, 0, 0, 0));
        EXPECT_EQ(Game::FormatRemainTime(EventUtils::GetRemainTime(EventKey::Halloween)), "5d 12h");
    }
    // A leap day converts like any other.
    SetZone("Asia/Tokyo");
    // 20:00 plus Tokyo's nine hours is 05:00 on the next day, which in 2024 is 1 March only
    // because 29 February exists.
    EXPECT_EQ(Utc(2024, 2, 29, 20, 0, 0).ToLocalTime().ToString("yyyy-MM-dd HH:mm"), "2024-03-01 05:00");
}

// The largest unit that is not zero picks the form, and smaller parts are cut, not rounded: 2 days
// 5:10 gives "2d 5h" and 23:59:59 gives "23h 59m". Anything above zero but under a second still
// gives "0s", while zero and negative spans give an empty text, so a caller can tell "almost over"
// from "over".
TEST_F(EventRulesTest, CountdownFormsAndNoNegativePart) {
    struct Case {
        TimeSpan remain;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(2, 5, 10, 0), "2d 5h"}, {TimeSpan(1, 0, 0, 0), "1d 0h"},    {TimeSpan(23, 59, 59), "23h 59m"},
        {TimeSpan(5, 10, 0), "5h 10m"},   {TimeSpan(0, 0, 65), "1m 5s"},      {TimeSpan(0, 0, 59), "59s"},
        {TimeSpan(0, 0, 9), "9s"},        {TimeSpan::FromSeconds(0.5), "0s"}, {TimeSpan(1), "0s"},
        {TimeSpan::Zero(), ""},           {TimeSpan(-1, 0, 0), ""},           {TimeSpan(-3, 0, 0, 0), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Game::FormatRemainTime(c.remain), c.text) << c.remain.ToString();
}

TEST_F(EventRulesTest, DevelopmentBuildsOpenEveryEventAndReleaseBuildsCannot) {
    // A date after the last window, so Christmas can be open here only by force.
    SetUtc(Utc(2026, 3, 1));
    Game::BuildFlags::Set(Game::BuildFlags{false, true, true});
    // The macro is fixed at compile time, so one build checks one side of the rule: a development
    // build must open the event, any other must ignore the same flags.
    const bool forced = PUZZLE_DEVELOPMENT_BUILD != 0;
    EXPECT_EQ(EventUtils::ForcesEventsOpen(), forced);
    EXPECT_EQ(EventUtils::IsOpenEvent(EventKey::Christmas, true), forced);
    EXPECT_FALSE(EventUtils::IsFutureEvent(EventKey::Christmas, true));
    // Comparing with forced also demands that the message is absent when nothing was forced.
    EXPECT_EQ(_log->Contains(engine::LogLevel::Info, "Force open the event for debug. Event=Christmas"), forced);
    // With the flags cleared even a development build goes by the schedule.
    Game::BuildFlags::Set(Game::BuildFlags{false, false, false});
    EXPECT_FALSE(EventUtils::IsOpenEvent(EventKey::Christmas, true));
}

TEST_F(EventRulesTest, EventPicturesLoadOnceAndAMissingOneIsLoggedAndLeftEmpty) {
    auto* object = engine::GameObject::Create("Banner");
    auto* image = object->AddComponent<engine::Image>();
    // No picture for Christmas here: logged, the image stays empty, nothing fails unobserved.
    Game::EventSpriteLoader::LoadIntoAsync(engine::Ref<engine::Image>(image), Game::EventSpriteLoader::Kind::Banner,
                                           EventKey::Christmas, {})
        .Forget();
    // The load was started with Forget, so nothing awaits it; the frames give it time to finish,
    // and a failure would turn up in _unobserved.
    _frames.Step(2);
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "sprite not found.Christmas"));
    EXPECT_TRUE(_unobserved.empty());

    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
    // Registered under the path that the Thumbnail kind and the NewYear key lead to; the load
    // below finds the sprite by that name.
    engine::Resources::Add("EventThumbnails/Thumbnail_NewYear", sprite);
    Game::EventSpriteLoader::LoadIntoAsync(engine::Ref<engine::Image>(image), Game::EventSpriteLoader::Kind::Thumbnail,
                                           EventKey::NewYear, {})
        .Forget();
    _frames.Step(2);
    EXPECT_EQ(image->GetSprite(), sprite);
    EXPECT_TRUE(Game::EventSpriteLoader::IsCached(Game::EventSpriteLoader::Kind::Thumbnail, EventKey::NewYear));
    // The cache goes by kind and event together: a loaded thumbnail must not pass for the banner
    // of the same event.
    EXPECT_FALSE(Game::EventSpriteLoader::IsCached(Game::EventSpriteLoader::Kind::Banner, EventKey::NewYear));
}

TEST_F(EventRulesTest, TheBannerCountsDownInRealTimeWhateverTheZoneDoesMeanwhile) {
    Game::LocalizationManager::Instance().Initialize();
    SetZone("Europe/Berlin");
    SetUtc(Utc(2024, 10, 26, 23, 59, 0));
    auto* object = engine::GameObject::Create("Banner");
    auto* textObject = engine::GameObject::Create("Remain", object->GetTransform());
    auto* text = textObject->AddComponent<engine::Text>();
    auto* banner = object->AddComponent<Game::UIEventBanner>();
    // Bound before Setup, which writes the first text at once, with no frame in between. The other
    // three slots are null, so the countdown has to work without them.
    banner->Bind({nullptr, nullptr, nullptr, text});
    banner->Setup(EventKey::Halloween);
    // From 10-26 23:59 to 11-01 00:00 is 5 days and 1 minute, hence "5d 0h". Two hours later 4
    // days 22 hours and 1 minute remain.
    EXPECT_EQ(text->GetText(), "5d 0h left");
    // The night of the change (Berlin leaves summer time at 01:00 UTC), then a move to Tokyo.
    Advance(TimeSpan(0, 2, 0, 0));
    _frames.Step(1);
    EXPECT_EQ(text->GetText(), "4d 22h left");
    SetZone("Asia/Tokyo");
    _frames.Step(1);
    EXPECT_EQ(text->GetText(), "4d 22h left");
    SetUtc(Utc(2024, 11, 1) - TimeSpan::FromSeconds(0.5));
    _frames.Step(1);
    EXPECT_EQ(text->GetText(), "0s left");
    // At the end the whole text goes, the word "left" included, not just the number.
    SetUtc(Utc(2024, 11, 1));
    _frames.Step(1);
    EXPECT_EQ(text->GetText(), "") << "nothing after the end";
}

// ---- achievements ----

TEST_F(EventRulesTest, MainMedalsAskForTheLastLevelAtTheirDifficulty) {
    const int last = Game::LevelCounts::GetLevelNum();
    // All levels but the last are completed, which shows that quantity alone earns no medal.
    ClearLevels(1, last - 1, Difficulty::Normal);
    EXPECT_FALSE(Game::Achievements::GetMainMedals().Normal) << "the last level is missing";
    Levels().SetCompleted(last, Difficulty::Normal);
    Levels().SetCompleted(last, Difficulty::Expert);
    const auto medals = Game::Achievements::GetMainMedals();
    EXPECT_TRUE(medals.Normal);
    // Each difficulty is judged by itself: the Expert clear does not count as a Hard one.
    EXPECT_FALSE(medals.Hard);
    EXPECT_TRUE(medals.Expert) << "the last level alone earns the Expert medal";
}

TEST_F(EventRulesTest, EventRowsComeNewestFirstHideFutureEventsAndShowWhatWasCompleted) {
    SetUtc(Utc(2024, 10, 20));
    const int n = Game::LevelCounts::GetEventLevelNum(EventKey::Halloween);
    // With a single level the Expert loop below would record nothing, and the row with one level
    // missing would not be tested.
    ASSERT_GT(n, 1);
    for (int level = 1; level <= n; ++level) Events().SetCompleted(EventKey::Halloween, level, Difficulty::Hard);
    for (int level = 1; level < n; ++level) Events().SetCompleted(EventKey::Halloween, level, Difficulty::Expert);
    // Only level n is recorded here, yet the Normal mark is expected below: the last level
    // decides, as for the main medals.
    Events().SetCompleted(EventKey::SummerSunset, n, Difficulty::Normal);

    const auto rows = Game::Achievements::GetEventRows();
    // Future events are in the list too, with Visible false, so the size does not depend on the
    // date.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows.front().Key, EventKey::WinterWonderland);
    EXPECT_EQ(rows.back().Key, EventKey::TropicalParadise);
    for (const auto& row : rows) {
        SCOPED_TRACE(engine::EnumName(row.Key));
        // The comparison relies on the enum values following the order of the schedule.
        EXPECT_EQ(row.Visible, row.Key <= EventKey::Halloween) << "future rows hide";
        if (row.Key == EventKey::Halloween) {
            EXPECT_TRUE(row.Hard);
            EXPECT_FALSE(row.Expert) << "one Expert level is missing";
            EXPECT_FALSE(row.Normal);
        } else if (row.Key == EventKey::SummerSunset) {
            EXPECT_TRUE(row.Normal && !row.Hard && row.IsAcquired());
        } else {
            EXPECT_FALSE(row.IsAcquired());
        }
    }
    // The clear of the missing Expert level unlocks the achievement, once.
    EXPECT_TRUE(Events().IsAchievementUnlockedNow(Game::GameMode::Event, EventKey::Halloween, n, Difficulty::Expert));
    Events().SetCompleted(EventKey::Halloween, n, Difficulty::Expert);
    EXPECT_FALSE(Events().IsAchievementUnlockedNow(Game::GameMode::Event, EventKey::Halloween, n, Difficulty::Expert));
    EXPECT_TRUE(Game::Achievements::GetEventRow(EventKey::Halloween).Expert);
}

}  // namespace
