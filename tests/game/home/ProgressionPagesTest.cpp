/*
 * Drives the pages by taps and by calls on the home controller, then checks the home state, the
 * pages' own texts and the saved records. SetUp pins the clock, the time zone and a level 25
 * player, and a test changes records or the date before it loads the scene, so that the pages open
 * on them. The page tests first wait for the top page to take touches, while the link test goes
 * straight into a puzzle. Levels that get played are read back from _played.
 */
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/clients/app_link/AppLinkSource.h"
#include "engine/core/Object.h"
#include "game/features/achievements/UIAchievement.h"
#include "game/features/anniversary/AnniversaryBonuses.h"
#include "game/features/anniversary/UIAnniversary.h"
#include "game/features/events/UIEventLevelList.h"
#include "game/foundation/catalogue/AnniversaryUtils.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/levels/LevelCounts.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/foundation/save_data/EventDataSaver.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/headers/UITopHeaderV2.h"
#include "game/shell/home/UITop.h"
#include "game/shell/levels/UILevelDialog.h"
#include "tests/game/home/HomeFixture.h"

// The dated events' list, the achievements page and the anniversary event, through the real game
// scene with the clock inside the windows, driven by taps.
namespace {

using namespace Game;
using engine::DateTime;
using engine::DateTimeKind;
using S = HomeController::State;

// Looks through the buttons of the whole scene and takes the first with this name, so it suits
// only names that a single button has. With no match it returns null.
UIMyButton* Find(const std::string& name) {
    for (auto* button : engine::FindObjectsByType<UIMyButton>())
        if (button->GetGameObject()->Name() == name) return button;
    return nullptr;
}

// A button at `path` under a page's own object (pages and the page header share names such as
// "BackButton").
UIMyButton* ButtonUnder(engine::Component* page, const std::string& path) {
    auto* found = page ? page->GetTransform()->Find(path) : nullptr;
    return found ? found->GetGameObject()->GetComponent<UIMyButton>() : nullptr;
}

class ProgressionPagesTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // The zone belongs to the whole process, so the value found is copied before it is
        // overwritten; the pointer from getenv may not survive the setenv below.
        if (const char* tz = std::getenv("TZ")) _savedTz = tz;
        setenv("TZ", "UTC", 1);
        SetUtc(DateTime(2024, 10, 20, 12, 0, 0, DateTimeKind::Utc));
        Player().Level = 25;
        ClearLevels(1, 24, Difficulty::Normal);
    }
    void TearDown() override {
        // The link source and the clock would outlive this test, and the clock function holds
        // `this`, so both are dropped before the fixture goes away.
        engine::AppLinks::Set(nullptr);
        DateTime::ResetClock();
        if (_savedTz.empty())
            unsetenv("TZ");
        else
            setenv("TZ", _savedTz.c_str(), 1);
        HomeTest::TearDown();
    }
    // The clock function reads _now at each call, so a test can call this again in mid-run and
    // whatever asks for the time next gets the new date.
    void SetUtc(DateTime utc) {
        _now = utc.Ticks();
        DateTime::SetClockForTests([this] { return _now; });
    }
    // The remote switch on, as its remote default is (the services are not started here).
    void LoadWithAnniversarySwitchOn() {
        LoadGameScene([](HomeController&) { AnniversaryUtils::SetRemoteSwitch([] { return true; }); });
    }
    void ReachTop() {
        ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    }

    std::int64_t _now = 0;
    std::string _savedTz;
};

TEST_F(ProgressionPagesTest, AnEventsListPlaysItsLevelsAndComesBackToTheSpecialPuzzles) {
    auto& events = SaveData::EventDataSaver::Instance();
    // Level 1 cleared on Normal and on Hard gives two stars out of three per level, so a list of
    // 10 levels would read 2/30. It also moves the current level to 2 and leaves level 3 closed.
    events.Data().SetCompleted(EventKey::Halloween, 1, Difficulty::Normal);
    events.Data().SetCompleted(EventKey::Halloween, 1, Difficulty::Hard);
    events.Save();
    LoadGameScene();
    ReachTop();
    _home->ChangeStateToEvent(EventKey::Halloween);
    _frames.Step(2);
    ASSERT_EQ(State(), S::Event);
    auto* list = UIEventLevelList::Instance();
    ASSERT_TRUE(list && list->IsShow());
    EXPECT_FALSE(UITopFooter::Instance()->IsShow());
    const int n = list->CellCount();
    ASSERT_GT(n, 1);
    EXPECT_EQ(list->StarText(), "2/" + std::to_string(n * 3));
    EXPECT_EQ(list->FocusedLevel(), 2) << "the event's current level";
    EXPECT_TRUE(list->IsCellOpen(2));
    EXPECT_FALSE(list->IsCellOpen(3));

    TapOn(list->CellButton(2));
    ASSERT_TRUE(UILevelDialog::Instance()->IsShow());
    TapOn(Find("NormalRow"));
    ASSERT_TRUE(StepUntil([&] { return !_played.empty(); }, 10));
    EXPECT_EQ(_played[0]->GameMode(), GameMode::Event);
    EXPECT_EQ(_played[0]->EventKey(), EventKey::Halloween);
    EXPECT_EQ(_played[0]->Level(), 2);
    // After play, the same event's list again; its back button leads to the special puzzles.
    ASSERT_TRUE(StepUntil([&] { return State() == S::Event && list->IsShow(); }));
    TapOn(ButtonUnder(UITopHeaderV2::Instance(), "BackButton"));
    ASSERT_TRUE(StepUntil([&] { return State() == S::MyPuzzle; }, 10));
    EXPECT_FALSE(list->IsShow());
    EXPECT_TRUE(_unobserved.empty());
}

TEST_F(ProgressionPagesTest, TheAchievementsPageShowsWhatTheRecordsHoldNewestEventFirst) {
    const int last = LevelCounts::GetLevelNum();
    // Clears the main levels on Normal and none on Hard, so just the Normal medal may show. The
    // player's level is one past the last, as after finishing it.
    ClearLevels(1, last, Difficulty::Normal);
    Player().Level = last + 1;
    auto& events = SaveData::EventDataSaver::Instance();
    // One event is cleared from its first level to its last, on Hard alone. That is enough for its
    // row to count as acquired, with the Hard frame and without the Normal one; the other five
    // rows must show neither.
    const int n = LevelCounts::GetEventLevelNum(EventKey::AutumnColors);
    for (int level = 1; level <= n; ++level)
        events.Data().SetCompleted(EventKey::AutumnColors, level, Difficulty::Hard);
    events.Save();
    LoadGameScene();
    ReachTop();
    _home->ChangeStateToAchievement();
    _frames.Step(2);
    ASSERT_EQ(State(), S::Achievement);
    auto* page = UIAchievement::Instance();
    ASSERT_TRUE(page && page->IsShow());
    EXPECT_TRUE(page->IsMedalShown(Difficulty::Normal));
    EXPECT_FALSE(page->IsMedalShown(Difficulty::Hard));
    const auto rows = page->VisibleRows();
    ASSERT_EQ(rows.size(), 6u) << "Halloween is open on 10-20; the later events are still to come";
    EXPECT_EQ(rows.front()->EventKey(), EventKey::Halloween);
    EXPECT_EQ(rows.back()->EventKey(), EventKey::TropicalParadise);
    for (auto* row : rows) {
        SCOPED_TRACE(engine::EnumName(row->EventKey()));
        EXPECT_EQ(row->IsAcquired(), row->EventKey() == EventKey::AutumnColors);
        EXPECT_EQ(row->IsFrameShown(Difficulty::Hard), row->EventKey() == EventKey::AutumnColors);
        EXPECT_FALSE(row->IsFrameShown(Difficulty::Normal));
    }
    Back();
    ASSERT_TRUE(StepUntil([&] { return State() == S::MyPuzzle; }, 10));
    EXPECT_FALSE(page->IsShow());
    EXPECT_TRUE(_unobserved.empty());
}

TEST_F(ProgressionPagesTest, TheAnniversaryPageClaimsItsRewardsAndStartsItsLevels) {
    // Replaces SetUp's date before the scene loads. The page then reads 10d 0h, which puts the end
    // at the start of 1 December.
    SetUtc(DateTime(2024, 11, 21, 0, 0, 0, DateTimeKind::Utc));
    auto& anniversary = SaveData::AnniversaryDataSaver::Instance();
    // Opening the page in edition 2 has to notice the old number and start the claims again at 0
    // instead of going on from 7.
    anniversary.Data().AnniversaryNumber = 1;  // last edition's record
    anniversary.Data().DailyBonusReceivedCount = 7;
    anniversary.Save();
    Player().GemNum = 10;
    LoadWithAnniversarySwitchOn();
    ReachTop();
    auto* top = UITop::Instance();
    EXPECT_TRUE(top->IsAnniversaryButtonShown());
    EXPECT_FALSE(top->IsAnniversaryLocked());
    EXPECT_TRUE(top->IsAnniversaryBadgeShown()) << "the first login bonus is due";

    TapOn(Find("AnniversaryButton"));
    ASSERT_EQ(State(), S::Anniversary);
    auto* page = UIAnniversary::Instance();
    ASSERT_TRUE(page && page->IsShow());
    EXPECT_EQ(anniversary.Data().AnniversaryNumber, 2);
    EXPECT_EQ(anniversary.Data().DailyBonusReceivedCount, 0) << "the old edition's claims are gone";
    EXPECT_TRUE(anniversary.Data().IsClearLevelCountingStarted);
    EXPECT_EQ(page->RemainTimeText(), "10d 0h");

    TapOn(Find("LoginButton"));
    // One claim is worth 100 gems: 10 + 100 = 110. The clock is pinned, so no time passes before
    // the second tap and it adds nothing.
    EXPECT_EQ(Player().GemNum, 110);
    EXPECT_EQ(AnniversaryDailyBonus::GetReceivedCount(), 1);
    TapOn(Find("LoginButton"));
    EXPECT_EQ(Player().GemNum, 110) << "the next claim waits 23 hours";

    // Every limited level cleared: its background is claimed here.
    anniversary.Data().LimitedLevel = LevelCounts::GetAnniversaryLimitedNum() + 1;
    // The record was changed behind the open page, so the page is shown again to pick it up before
    // the tap. A limited level one past the last stands for all of them cleared.
    page->Show();
    TapOn(Find("LimitedLevelReceiveButton"));
    EXPECT_TRUE(Player().SkinData.HasSkin(Global::AnniversaryLimitedLevelRewardKey));
    ASSERT_TRUE(UIGetAnniversarySkinDialog::Instance()->IsShow());
    TapOn(ButtonUnder(UIGetAnniversarySkinDialog::Instance(), "Card/CloseButton"));
    ASSERT_TRUE(StepUntil([&] { return !UIGetAnniversarySkinDialog::Instance()->IsShow(); }, 30));

    TapOn(Find("PlayLevelButton"));
    ASSERT_TRUE(StepUntil([&] { return !_played.empty(); }, 10));
    EXPECT_EQ(_played[0]->GameMode(), GameMode::Level);
    EXPECT_EQ(_played[0]->Level(), 25);
    EXPECT_FALSE(page->IsShow());
    EXPECT_TRUE(_unobserved.empty());
}

TEST_F(ProgressionPagesTest, BelowItsLevelTheAnniversaryButtonIsLockedAndSaysSo) {
    SetUtc(DateTime(2024, 11, 21, 0, 0, 0, DateTimeKind::Utc));
    // SetUp's clears of levels 1 to 24 stay in the records, so the lock is seen to follow the
    // player's level and not those clears.
    Player().Level = 19;
    LoadWithAnniversarySwitchOn();
    ReachTop();
    auto* top = UITop::Instance();
    ASSERT_TRUE(top->IsAnniversaryButtonShown());
    EXPECT_TRUE(top->IsAnniversaryLocked());
    EXPECT_FALSE(top->IsAnniversaryBadgeShown());
    TapOn(Find("AnniversaryButton"));
    _frames.Step(2);
    EXPECT_EQ(State(), S::Top);
    EXPECT_TRUE(UIMessageDialog::Instance()->IsShow());
    // After the end the button is gone.
    SetUtc(DateTime(2024, 12, 2, 0, 0, 0, DateTimeKind::Utc));
    // Level 30 is past the lock, so only the date can be what hides the button.
    Player().Level = 30;
    ClearLevels(1, 29, Difficulty::Normal);
    // Leaving the top page and coming back makes it look at the new date; the test does not count
    // on a page that is already open to do so.
    _home->ChangeStateToLevelGroupList(1);
    _frames.Step(2);
    _home->ChangeStateToTop();
    _frames.Step(2);
    EXPECT_FALSE(top->IsAnniversaryButtonShown());
}

TEST_F(ProgressionPagesTest, ALaunchLinkIsReplayedWhenTheHomeControllerStarts) {
    Player().Level = 1;
    SaveData::PlayerDataSaver::Instance().Save();
    auto links = std::make_shared<engine::FakeAppLinkSource>("https://pictureswap.example.com/lumadex/3");
    // The source has to be in place before the scene loads, because the link is replayed when the
    // home controller starts. The test keeps its own pointer to send more links later.
    engine::AppLinks::Set(links);
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return !_played.empty(); }, 20));
    EXPECT_EQ(_played[0]->Level(), 4) << "the partner link's start level, played at once";
    // Waits out the puzzle so that the level read below already holds its result. A change after
    // that could come only from the later links.
    ASSERT_TRUE(StepUntil([&] { return State() != S::PlayingGame; }, 20));
    // Later links change nothing: one from another host, and a partner link for a player past
    // level 1.
    const int level = Player().Level;
    links->Activate("https://evil.example/lumadex/9");
    links->Activate("quorbin://lumadex/9");
    _frames.Step(2);
    EXPECT_EQ(Player().Level, level);
    // Let the page the way back opened finish loading its pictures, so no load is left half-way.
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top || State() == S::LevelList; }));
    _frames.Step(30);
}

}  // namespace
