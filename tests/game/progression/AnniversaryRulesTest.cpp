/*
 * Pins down the rules of the anniversary event: its edition, the login bonus, the counting of
 * cleared levels, the proposed level, the skin rewards, the closing time and the countdown. The
 * tests set the fixture's clock, time zone and save records directly, call the static rule
 * functions, and read the same records back. Restart stands between a save and a check wherever
 * the stored data matters more than the data in memory. One test kills a forked process to see
 * what a claim has already written.
 */
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/UniformRandom.h"
#include "game/features/anniversary/AnniversaryBonuses.h"
#include "game/foundation/catalogue/AnniversaryLevelBonus.h"
#include "game/foundation/catalogue/AnniversaryUtils.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/levels/LevelCounts.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using Game::AnniversaryDailyBonus;
using Game::AnniversaryEvent;
using Game::AnniversaryLevelBonus;
using Game::Difficulty;
using Game::GameMode;
using progressiontest::ProgressionTest;

class AnniversaryRulesTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // A moment inside the event, so tests that say nothing about the date run while it is
        // open.
        SetUtc(DateTime(2024, 11, 20, 12, 0, 0, DateTimeKind::Utc));
    }
};

TEST_F(AnniversaryRulesTest, ARecordOfAnotherEditionIsWipedAndOneOfThisEditionKept) {
    Anniversary().AnniversaryNumber = 1;
    Anniversary().DailyBonusReceivedCount = 7;
    Anniversary().ClearLevelCount = 12;
    Anniversary().LimitedLevel = 4;
    // True reports that the record belonged to another edition and was reset. The limited level
    // goes back to 1, the first level, while the counters go back to 0.
    EXPECT_TRUE(AnniversaryEvent::EnsureCurrentEdition());
    EXPECT_EQ(Anniversary().AnniversaryNumber, 2);
    EXPECT_EQ(Anniversary().DailyBonusReceivedCount, 0);
    EXPECT_EQ(Anniversary().ClearLevelCount, 0);
    EXPECT_EQ(Anniversary().LimitedLevel, 1);
    Anniversary().ClearLevelCount = 3;
    Game::SaveData::AnniversaryDataSaver::Instance().Save();
    // Reloads the record from storage, so the next call has to recognise the edition number that
    // was saved.
    Restart();
    EXPECT_FALSE(AnniversaryEvent::EnsureCurrentEdition()) << "stored as edition 2";
    EXPECT_EQ(Anniversary().ClearLevelCount, 3);
}

TEST_F(AnniversaryRulesTest, TheLoginBonusWaits23HoursAndStopsAfterTenClaims) {
    EXPECT_TRUE(AnniversaryDailyBonus::CanPlay()) << "a new record's last claim is the smallest date";
    int gems = Player().GemNum;
    for (int claim = 1; claim <= 10; ++claim) {
        SCOPED_TRACE(claim);
        // Each round claims, is refused a second claim, and then moves the clock by exactly 23
        // hours in two parts. The limit is inclusive: one tick short is too early, and the full 23
        // hours is enough.
        ASSERT_TRUE(AnniversaryDailyBonus::Claim());
        gems += 100;
        EXPECT_EQ(Player().GemNum, gems);
        EXPECT_EQ(AnniversaryDailyBonus::GetReceivedCount(), claim);
        EXPECT_FALSE(AnniversaryDailyBonus::Claim()) << "no second claim at once";
        Advance(TimeSpan(23, 0, 0) - TimeSpan(1));
        EXPECT_FALSE(AnniversaryDailyBonus::CanPlay()) << "one tick short of 23 hours";
        Advance(TimeSpan(1));
        // After the tenth claim the wait is over as well, but the number of claims is used up, so
        // the answer is false.
        EXPECT_EQ(AnniversaryDailyBonus::CanPlay(), claim < 10);
    }
    EXPECT_TRUE(AnniversaryDailyBonus::IsAllReceived());
    // Thirty days later the bonus is still closed, so it is the count and not the wait that ends
    // it.
    Advance(TimeSpan(30, 0, 0, 0));
    EXPECT_FALSE(AnniversaryDailyBonus::Claim());
    EXPECT_EQ(Player().GemNum, gems);
}

TEST_F(AnniversaryRulesTest, AClockSetBackBehindTheLastClaimNeitherPaysNorBreaks) {
    ASSERT_TRUE(AnniversaryDailyBonus::Claim());
    SetUtc(DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // The last claim now lies in the future, so the elapsed time is negative and the remaining
    // time exceeds the full wait of 23 hours.
    EXPECT_GT(AnniversaryDailyBonus::GetRemainTime(), TimeSpan(23, 0, 0));
    EXPECT_FALSE(AnniversaryDailyBonus::CanPlay());
    // The smallest date there is: date arithmetic that reached further back from here would leave
    // the valid range.
    SetUtc(DateTime(1, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(AnniversaryDailyBonus::Claim());
}

TEST_F(AnniversaryRulesTest, AKillAfterTheClaimKeepsBothTheGemsAndTheClaim) {
    Player().GemNum = 50;
    Game::SaveData::PlayerDataSaver::Instance().Save();
    Restart();
    // The child works on a copy of the memory but on the same save files, so whatever the parent
    // finds afterwards was written by the child.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool claimed = AnniversaryDailyBonus::Claim();
        // SIGKILL cannot be caught, so no destructor, exit handler or later save runs; only what
        // Claim itself has stored survives. If the claim is refused the child exits normally with
        // 3, and the parent's signal check fails.
        if (claimed) ::raise(SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    // The parent still holds 50 gems in memory, so it must reload before looking. The stored 50
    // plus the bonus of 100 give 150.
    Restart();
    EXPECT_EQ(Player().GemNum, 150);
    EXPECT_EQ(AnniversaryDailyBonus::GetReceivedCount(), 1);
    EXPECT_FALSE(AnniversaryDailyBonus::Claim()) << "the claim was stored with the gems";
    EXPECT_EQ(Player().GemNum, 150);
}

TEST_F(AnniversaryRulesTest, OnlyNewMainLevelClearsCountUpToTheGoal) {
    const int levelNum = Game::LevelCounts::GetLevelNum();
    // Makes levels 1 to 10 replays on Normal. Level 11 on Normal and level 3 on Hard therefore
    // remain new clears for the table below.
    ClearLevels(1, 10, Difficulty::Normal);
    struct Case {
        const char* what;
        bool started;
        int countBefore;
        GameMode mode;
        int level;
        Difficulty difficulty;
        bool counts;
    };
    // The goal is 40 clears: a count of 39 may still rise to 40, but a count of 40 stays. The rows
    // for other modes use a level number that would count in the main mode, except the limited
    // level, which uses 1.
    const Case cases[] = {
        {"a new main clear", true, 0, GameMode::Level, 11, Difficulty::Normal, true},
        {"a new clear at another difficulty", true, 5, GameMode::Level, 3, Difficulty::Hard, true},
        {"before counting started", false, 0, GameMode::Level, 11, Difficulty::Normal, false},
        {"a replay", true, 0, GameMode::Level, 4, Difficulty::Normal, false},
        {"the 41st clear", true, 40, GameMode::Level, 11, Difficulty::Normal, false},
        {"the 40th clear", true, 39, GameMode::Level, 11, Difficulty::Normal, true},
        {"a daily level", true, 0, GameMode::DailyChallenge, 11, Difficulty::Normal, false},
        {"a pack level", true, 0, GameMode::PuzzlePack, 11, Difficulty::Normal, false},
        {"an event level", true, 0, GameMode::Event, 11, Difficulty::Normal, false},
        {"a custom puzzle", true, 0, GameMode::CustomPuzzle, 11, Difficulty::Normal, false},
        {"a limited level", true, 0, GameMode::AnniversaryLimited, 1, Difficulty::Normal, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for each row keeps the rows independent. The call does not mark the level
        // as cleared either, since level 11 counts as new in more than one row.
        Game::SaveData::AnniversaryData record;
        record.IsClearLevelCountingStarted = c.started;
        record.ClearLevelCount = c.countBefore;
        EXPECT_EQ(AnniversaryLevelBonus::AddClearCount(record, Levels(), c.mode, c.level, c.difficulty), c.counts);
        EXPECT_EQ(record.ClearLevelCount, c.countBefore + (c.counts ? 1 : 0));
    }
    // With everything cleared, every clear counts, and the saving form stores it.
    for (Difficulty difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::Expert})
        ClearLevels(1, levelNum, difficulty);
    AnniversaryLevelBonus::StartCounting();
    // Level 4 on Normal was refused as a replay in the table; it counts now because no uncleared
    // level is left at any difficulty.
    AnniversaryLevelBonus::AddClearCountAndSaveIfNeed(GameMode::Level, 4, Difficulty::Normal);
    Restart();
    EXPECT_TRUE(AnniversaryLevelBonus::IsCountingStarted());
    EXPECT_EQ(AnniversaryLevelBonus::GetClearLevelCount(), 1);
}

TEST_F(AnniversaryRulesTest, TheProposedLevelIsTheNextOneThenTheLowestUnclearedThenADraw) {
    const int levelNum = Game::LevelCounts::GetLevelNum();
    Player().Level = 12;
    // While the player's level is within the game's range, that level on Normal is the proposal.
    EXPECT_EQ(AnniversaryLevelBonus::GetTargetLevelAndDifficulty(), std::make_pair(12, Difficulty::Normal));
    // One past the last level means the main run is finished, which opens the search for uncleared
    // levels.
    Player().Level = levelNum + 1;
    ClearLevels(1, levelNum, Difficulty::Normal);
    ClearLevels(1, 6, Difficulty::Hard);
    // Hard is cleared up to 6, so 7 is its lowest gap. Expert has no clears at all, yet Hard is
    // searched first.
    EXPECT_EQ(AnniversaryLevelBonus::GetTargetLevelAndDifficulty(), std::make_pair(7, Difficulty::Hard));
    ClearLevels(1, levelNum, Difficulty::Hard);
    ClearLevels(1, levelNum, Difficulty::Expert);
    engine::SeededRandom random(7);
    // A fixed seed makes the sixty draws the same on every run, so the check that all difficulties
    // turn up cannot fail by chance.
    engine::UniformRandom::SetSharedForTests(&random);
    bool seen[3] = {};
    for (int draw = 0; draw < 60; ++draw) {
        const auto [level, difficulty] = AnniversaryLevelBonus::GetTargetLevelAndDifficulty();
        ASSERT_GE(level, 1);
        ASSERT_LE(level, levelNum);
        // Uses the difficulty as an index, which needs the three enum values to be 0, 1 and 2.
        seen[static_cast<int>(difficulty)] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    engine::UniformRandom::SetSharedForTests(nullptr);
}

TEST_F(AnniversaryRulesTest, TheRewardsLockAndBadge) {
    // The lock ends at level 20 itself: 19 is still locked.
    Player().Level = 19;
    EXPECT_TRUE(AnniversaryEvent::IsLockByLevel());
    Player().Level = 20;
    EXPECT_FALSE(AnniversaryEvent::IsLockByLevel());
    EXPECT_TRUE(AnniversaryEvent::CanReceiveAnyReward()) << "the first login bonus is due";
    ASSERT_TRUE(AnniversaryDailyBonus::Claim());
    // With the login bonus taken and neither goal reached, nothing is left to collect.
    EXPECT_FALSE(AnniversaryEvent::CanReceiveAnyReward());

    Anniversary().ClearLevelCount = 40;
    EXPECT_TRUE(AnniversaryLevelBonus::CanUnlockSkin());
    AnniversaryLevelBonus::UnlockSkin();
    // Unlocking also selects the skin, and owning it is what stops a second unlock although the
    // count stays at 40.
    EXPECT_TRUE(Player().SkinData.IsSelectedSkin(Game::Global::AnniversaryLevelBonusRewardKey));
    EXPECT_FALSE(AnniversaryLevelBonus::CanUnlockSkin()) << "owned";

    const int limited = Game::LevelCounts::GetAnniversaryLimitedNum();
    ASSERT_GT(limited, 0);
    // LimitedLevel is the level to play next, so standing on the last one does not reach the goal;
    // only a value one higher does.
    Anniversary().LimitedLevel = limited;
    EXPECT_FALSE(Game::AnniversaryLimitedLevelBonus::IsGoalArrived());
    Anniversary().LimitedLevel = limited + 1;
    EXPECT_TRUE(Game::AnniversaryLimitedLevelBonus::CanUnlockSkin());
    // The login bonus is claimed and the first skin is owned, so the limited-level skin alone
    // makes this true.
    EXPECT_TRUE(AnniversaryEvent::CanReceiveAnyReward());
    Game::AnniversaryLimitedLevelBonus::UnlockSkin();
    EXPECT_FALSE(Game::AnniversaryLimitedLevelBonus::CanUnlockSkin());
}

TEST_F(AnniversaryRulesTest, TheEventEndsAtLocalMidnightOfDecemberFirstInEveryZone) {
    struct Case {
        const char* zone;
        DateTime utc;
        bool open;
    };
    // The end is inclusive: exactly midnight is still open and one second later is closed. It is
    // measured on the local clock, so the same instant can give different answers in two zones.
    const Case cases[] = {
        {"UTC", DateTime(2024, 11, 30, 23, 59, 59, DateTimeKind::Utc), true},
        {"UTC", DateTime(2024, 12, 1, 0, 0, 0, DateTimeKind::Utc), true},
        {"UTC", DateTime(2024, 12, 1, 0, 0, 1, DateTimeKind::Utc), false},
        // One instant, 2024-11-30 12:00 UTC: 02:00 on the first in UTC+14, 02:00 on the 30th in UTC-10.
        {"Pacific/Kiritimati", DateTime(2024, 11, 30, 12, 0, 0, DateTimeKind::Utc), false},
        {"Pacific/Honolulu", DateTime(2024, 11, 30, 12, 0, 0, DateTimeKind::Utc), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.utc.ToString());
        SetZone(c.zone);
        SetUtc(c.utc);
        EXPECT_EQ(Game::AnniversaryUtils::IsOpenAnniversary(), c.open);
    }
    SetZone("UTC");
    // Returns to a date on which the event is open, so the switch alone can make the answer false.
    SetUtc(DateTime(2024, 11, 20, 0, 0, 0, DateTimeKind::Utc));
    Game::AnniversaryUtils::SetRemoteSwitch([] { return false; });
    EXPECT_FALSE(Game::AnniversaryUtils::IsOpenAnniversary()) << "the remote switch is off";
    // Takes the switch out again so that it does not stay off for later tests.
    Game::AnniversaryUtils::SetRemoteSwitch(nullptr);
}

TEST_F(AnniversaryRulesTest, TheCountdownRunsToTheLocalEndInRealTime) {
    Game::LocalizationManager::Instance().Initialize();
    struct Case {
        const char* zone;
        DateTime utc;
        const char* text;
    };
    // The text shows the two largest units and drops the rest: from 18:50 on the 28th to midnight
    // on the first is 2 days, 5 hours and 10 minutes, shown as "2d 5h". In Tokyo, nine hours ahead
    // of UTC, 14:59:51 UTC is 23:59:51 local, hence "9s". At the end and long after it, the text
    // is the same finished word, not a negative time.
    const Case cases[] = {
        {"UTC", DateTime(2024, 11, 28, 18, 50, 0, DateTimeKind::Utc), "2d 5h"},
        {"UTC", DateTime(2024, 11, 30, 18, 50, 0, DateTimeKind::Utc), "5h 10m"},
        {"UTC", DateTime(2024, 11, 30, 23, 58, 55, DateTimeKind::Utc), "1m 5s"},
        {"UTC", DateTime(2024, 11, 30, 23, 59, 51, DateTimeKind::Utc), "9s"},
        {"Asia/Tokyo", DateTime(2024, 11, 30, 14, 59, 51, DateTimeKind::Utc), "9s"},
        {"UTC", DateTime(2024, 12, 1, 0, 0, 0, DateTimeKind::Utc), "FINISHED"},
        {"UTC", DateTime(2025, 6, 1, 0, 0, 0, DateTimeKind::Utc), "FINISHED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.utc.ToString());
        SetZone(c.zone);
        SetUtc(c.utc);
        EXPECT_EQ(AnniversaryEvent::CountdownText(), c.text);
    }
}

}  // namespace
