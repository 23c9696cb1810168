/*
 * Checks how lives are worked out from two stored moments, when they will be full and when the
 * unlimited period ends, against a clock that the tests move. No count is stored: each 1800 s
 * still to go, or part of it, is one missing life, up to five. The tests set the moments directly
 * or through the calls that change them, then read count and time left together.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "game/devtools/lives/Lives.h"
#include "tests/game/devtools/DevtoolsFixture.h"

using engine::DateTime;
using engine::TimeSpan;
using Game::Lives;
using Game::LivesInfo;

namespace {

class LivesTest : public devtoolstest::DevtoolsTest {};

TEST_F(LivesTest, TheCountAndTheTimeLeftComeFromTheStoredMoments) {
    struct Case {
        const char* name;
        double recoveryIn;   // seconds from now to LifeFullRecoveryTime
        double unlimitedIn;  // seconds from now to UnlimitedLifeEndTime
        LivesInfo expected;
    };
    // 2000 s is one whole span and 200 s, so two lives are missing and the next comes in 200 s. At
    // an exact multiple the time left is 0, not 1800, and fractions are cut: 1799.5 gives 1799.
    const std::vector<Case> cases = {
        {"2000 s to full", 2000, 0, {3, 200}},
        {"9000 s to full", 9000, 0, {0, 0}},
        {"exactly one span", 1800, 0, {4, 0}},
        {"a fraction short of a span", 1799.5, 0, {4, 1799}},
        {"full now", 0, 0, {5, 0}},
        {"full long ago", -86400.0 * 365, 0, {5, 0}},
        {"unlimited, whole seconds", 2000, 90.7, {5, 90}},
        {"unlimited ended this instant", 2000, 0, {3, 200}},
        // A clock set back a day after the moment was written: empty, never below.
        {"clock set back a day", 86400 + 9000, 0, {0, 0}},
        {"clock set back years", 86400.0 * 365 * 20, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player().LifeFullRecoveryTime = Now() + TimeSpan::FromSeconds(c.recoveryIn);
        Player().UnlimitedLifeEndTime = Now() + TimeSpan::FromSeconds(c.unlimitedIn);
        EXPECT_EQ(Lives::GetLivesInfo(), c.expected);
        EXPECT_EQ(Lives::IsFull(), c.expected.Lives == 5);
        EXPECT_EQ(Lives::IsEmpty(), c.expected.Lives == 0);
        EXPECT_EQ(Lives::IsUnlimitedTime(), c.unlimitedIn > 0);
    }
}

TEST_F(LivesTest, ANewPlayerIsFullAndLivesRefillOneASpan) {
    EXPECT_EQ(Lives::GetLivesInfo(), (LivesInfo{5, 0}));
    Lives::Decrement();
    Lives::Decrement();
    // Two lives used put the full moment 3600 s ahead. One second later 3599 s remain: two
    // missing, the next in 1799 s.
    Advance(1);
    EXPECT_EQ(Lives::GetLivesInfo(), (LivesInfo{3, 1799}));
    Advance(1800);
    EXPECT_EQ(Lives::GetLivesInfo(), (LivesInfo{4, 1799}));
    Advance(1800);
    EXPECT_EQ(Lives::GetLivesInfo(), (LivesInfo{5, 0}));
}

TEST_F(LivesTest, TheCountStaysWithinNoneAndFiveWhateverTheCallsAndTheClock) {
    struct Case {
        const char* name;
        std::function<void(devtoolstest::DevtoolsTest&)> act;
        LivesInfo expected;
    };
    const std::vector<Case> cases = {
        {"decrement at empty", [](auto&) { Lives::SetLives(0), Lives::Decrement(); }, {0, 0}},
        {"remove more than there are", [](auto&) { Lives::RemoveLives(INT_MAX); }, {0, 0}},
        {"set below none", [](auto&) { Lives::SetLives(-3); }, {0, 0}},
        {"set above five", [](auto&) { Lives::SetLives(7); }, {5, 0}},
        {"set two", [](auto&) { Lives::SetLives(2); }, {2, 0}},
        {"add more than fit", [](auto&) { Lives::SetLives(1), Lives::AddLives(INT_MAX); }, {5, 0}},
        {"add and remove nothing",
         [](auto&) { Lives::SetLives(2), Lives::AddLives(-1), Lives::RemoveLives(0); },
         {2, 0}},
        {"increment", [](auto&) { Lives::SetLives(3), Lives::Increment(); }, {4, 0}},
        // The empty wait after a clock set back is at most five spans from the new now.
        {"decrement after the clock went back",
         [](devtoolstest::DevtoolsTest& t) {
             // An end at the earliest moment can't lie ahead once the clock goes back, so no
             // unlimited period hides the count.
             t.Player().UnlimitedLifeEndTime = DateTime::MinValue();
             Lives::SetLives(0);
             t.Advance(-86400);
             Lives::Decrement();
             // The decrement cuts the wait to 9000 s from the new now; after four spans one is
             // left, hence 4 lives.
             t.Advance(1800 * 4);
         },
         {4, 0}},
        {"clock near the calendar's end",
         [](devtoolstest::DevtoolsTest& t) {
             // Ten seconds before the last moment, the added time stops at that moment, leaving 10
             // s. This row stands last because the clock isn't reset between cases.
             t.nowTicks = DateTime::MaxTicks - 10 * TimeSpan::TicksPerSecond;
             Lives::Decrement();
             Lives::AddUnlimitedTime(INT_MAX);
         },
         {5, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh player for each case, so no moments carry over.
        Player() = Game::SaveData::PlayerData();
        c.act(*this);
        EXPECT_EQ(Lives::GetLivesInfo(), c.expected);
    }
}

TEST_F(LivesTest, UnlimitedPeriodsFillTheLivesAndAddUp) {
    Lives::SetLives(1);
    Lives::AddUnlimitedTime(30);
    // Of the first 1800 s, 1200 remain; the second period adds its 1800 to them, giving 3000.
    Advance(600);
    Lives::AddUnlimitedTime(30);
    EXPECT_EQ(Lives::GetLivesInfo(), (LivesInfo{5, 3000}));
    // No life is taken or given during the period.
    Lives::Decrement();
    Advance(2999);
    EXPECT_EQ(Lives::GetLivesInfo(), (LivesInfo{5, 1}));
    Advance(1);
    EXPECT_FALSE(Lives::IsUnlimitedTime());
    EXPECT_EQ(Lives::GetLivesInfo(), (LivesInfo{5, 0}));
}

}  // namespace
