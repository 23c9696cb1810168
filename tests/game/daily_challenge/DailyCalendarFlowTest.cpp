// The daily calendar in the real game scene, driven through the frame loop with taps, swipes and
// the back key: the tab opens it, Play starts today's puzzle, the way back reveals the cleared
// piece and sends a gift day's box into the gift dialog, earlier pages are looked at with the
// arrows and swipes, and a kill at any point of a gift neither loses its gems nor pays them twice.
#include <cmath>

#include "engine/clients/notifications/FakeLocalNotificationClient.h"
#include "game/services/notifications/LocalNotificationManager.h"
#include "game/services/notifications/LocalNotification_Android.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "tests/game/daily_challenge/DailyCalendarFixture.h"

using namespace dailytest;

TEST_F(DailyCalendarFlowTest, TheTabOpensTodayThePuzzleIsPlayedAndTheWayBackRevealsItsPieceAndItsGift) {
    Open();
    EXPECT_TRUE(FindObject("DailyBadge")->ActiveSelf()) << "day 1 is playable at once";
    OpenTheTab();
    auto* screen = UIDailyChallenge::Instance();
    EXPECT_EQ(screen->SelectedCalendarIndex(), 0);
    EXPECT_FALSE(screen->IsPrevShown());
    EXPECT_FALSE(screen->IsNextShown());
    EXPECT_EQ(Page()->TitleText(), "Days 1-15");
    EXPECT_EQ(Page()->DayText(), "Day 1");
    EXPECT_TRUE(Page()->IsPlayButtonShown());
    EXPECT_FALSE(Page()->IsNameplateShown());
    EXPECT_EQ(Pieces()->MarkedDay(), 1);
    EXPECT_FALSE(DayPiece(1)->IsPictureShown());
    EXPECT_TRUE(DayPiece(1)->IsLabelShown());
    EXPECT_TRUE(DayPiece(1)->HasTexture()) << "the shipped page picture";
    EXPECT_TRUE(DayPiece(2)->Gift()->GetGameObject()->ActiveSelf()) << "day 2 carries a gift box";
    EXPECT_FALSE(DayPiece(3)->Gift()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Player().IsFirstOpenDailyChallenge);
    EXPECT_EQ(Player().DailyChallengeCheckedDay, 1) << "the first show plays nothing";

    // Play: the page and its picture go, the daily puzzle of day 1 is played.
    ASSERT_TRUE(Page()->PlayButton()->Interactable());
    TapOn(Page()->PlayButton());
    ASSERT_EQ(_played.size(), 1u);
    EXPECT_EQ(_played[0]->GameMode(), GameMode::DailyChallenge);
    EXPECT_EQ(_played[0]->Level(), 1);
    EXPECT_EQ(screen->SelectedCalendar(), nullptr) << "no calendar picture during play";

    // Back from play: day 1's piece grows in, today moves to day 2, the button counts down.
    ASSERT_TRUE(StepUntil([&] { return State() == S::DailyChallenge && Page() && Pieces(); }));
    ASSERT_TRUE(StepUntil([&] { return DayPiece(1)->IsPictureShown(); }));
    EXPECT_LT(DayPiece(1)->GetTransform()->LocalScale().x, 0.5f) << "grows from nothing";
    ASSERT_TRUE(WaitForCalendar());
    EXPECT_FLOAT_EQ(DayPiece(1)->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(Pieces()->MarkedDay(), 2);
    EXPECT_EQ(Player().DailyChallengeCheckedDay, 2);
    EXPECT_EQ(Page()->DayText(), "Day 2");
    EXPECT_FALSE(Page()->PlayButton()->Interactable());
    EXPECT_FALSE(UIDailyChallengeDialog::Instance()->IsShow()) << "day 1 has no gift";
    EXPECT_FALSE(FindObject("DailyBadge")->ActiveSelf());

    // 23 hours later day 2 is played; its gift box flies into the dialog on the way back.
    PassTheWait();
    _frames.Step(2);
    EXPECT_TRUE(FindObject("DailyBadge")->ActiveSelf());
    ASSERT_TRUE(Page()->PlayButton()->Interactable());
    const int gems = Player().GemNum;
    TapOn(Page()->PlayButton());
    ASSERT_EQ(_played.size(), 2u);
    EXPECT_EQ(_played[1]->Level(), 2);
    auto* flying = static_cast<GiftAnimator*>(nullptr);
    ASSERT_TRUE(StepUntil([&] {
        flying = DayPiece(2) ? DayPiece(2)->Gift() : nullptr;
        return flying && flying->IsFlying();
    }));
    EXPECT_FALSE(UIDailyChallengeDialog::Instance()->IsShow()) << "the dialog opens when the box lands";
    ASSERT_TRUE(WaitForGiftDialog());
    auto* dialog = UIDailyChallengeDialog::Instance();
    EXPECT_FALSE(flying->GetGameObject()->ActiveSelf()) << "the box hides where it landed";
    EXPECT_EQ(FindObject("Amount", UIDailyChallengeDialog::Instance()->GetGameObject()->GetTransform())
                  ->GetComponentInChildren<engine::Text>()
                  ->GetText(),
              "\u00d7100");
    EXPECT_EQ(Player().DailyChallengeCheckedDay, 2) << "nothing settled before the gift is paid";
    TapOn(Find("OpenGiftButton"));
    EXPECT_EQ(dialog->LastTrigger(), "Open");
    _frames.Step(10);
    EXPECT_EQ(Player().GemNum, gems) << "the gems come a second after the box opens";
    ASSERT_TRUE(StepUntil([&] { return Player().GemNum == gems + 100; }, 40));
    EXPECT_EQ(Player().DailyChallengeCheckedDay, 3) << "paid and settled in one save";
    EXPECT_EQ(AcquiredFrom("CalendarGiftBox"), 100);
    // Outside the ad group the dialog closes after the gift, and really reads closed.
    ASSERT_TRUE(StepUntil([&] { return !dialog->IsShow(); }, 60));
    EXPECT_EQ(dialog->LastTrigger(), "HideScreen");
    EXPECT_TRUE(_adPlacements.empty());
    ASSERT_TRUE(WaitForCalendar());
    EXPECT_TRUE(DayPiece(2)->IsPictureShown());
    EXPECT_EQ(Pieces()->MarkedDay(), 3);
    EXPECT_EQ(Player().GemNum, gems + 100);

    // The back key leaves for the top page.
    Back();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top; }, 10));
    EXPECT_FALSE(screen->IsShow());
}

TEST_F(DailyCalendarFlowTest, TheAdGroupIsOfferedTheLargerGiftUntilAnAdIsWatchedToTheEnd) {
    InAdGroup = true;
    AdAnswers = {false, true};  // the first ad is closed early
    Player().DailyChallengeLevel = 11;
    Player().DailyChallengeCheckedDay = 10;
    Player().IsFirstOpenDailyChallenge = false;
    Player().DailyChallengeLastClearAt = Start;
    Open();
    const int gems = Player().GemNum;
    TapOn(FindToggle("Daily"));
    ASSERT_TRUE(WaitForGiftDialog());
    auto* dialog = UIDailyChallengeDialog::Instance();
    EXPECT_EQ(FindObject("Amount", UIDailyChallengeDialog::Instance()->GetGameObject()->GetTransform())
                  ->GetComponentInChildren<engine::Text>()
                  ->GetText(),
              "\u00d7150")
        << "day 10";
    TapOn(Find("OpenGiftButton"));
    ASSERT_TRUE(StepUntil([&] { return dialog->IsRewardOffered(); }, 120));
    EXPECT_EQ(Player().GemNum, gems + 150);
    EXPECT_EQ(FindObject("Amount", UIDailyChallengeDialog::Instance()->GetGameObject()->GetTransform())
                  ->GetComponentInChildren<engine::Text>()
                  ->GetText(),
              "\u00d7300");
    EXPECT_EQ(FindObject("RewardMessage", UIDailyChallengeDialog::Instance()->GetGameObject()->GetTransform())
                  ->GetComponentInChildren<engine::Text>()
                  ->GetText(),
              "You got 300 gems!");
    ASSERT_TRUE(StepUntil([&] { return Find("AdGiftButton") && Find("AdGiftButton")->Interactable(); }, 30));

    TapOn(Find("AdGiftButton"));
    _frames.Step(3);
    EXPECT_EQ(_adPlacements, std::vector<std::string>{"DailyChallenge_Gem"});
    EXPECT_TRUE(dialog->IsRewardOffered()) << "an ad closed early leaves the offer open";
    EXPECT_TRUE(Find("AdGiftButton")->Interactable());
    _frames.Step(5);
    TapOn(Find("AdGiftButton"));
    ASSERT_TRUE(StepUntil([&] { return Player().GemNum == gems + 450; }, 60));
    EXPECT_EQ(AcquiredFrom("CalendarRewardGiftBox"), 300);
    ASSERT_TRUE(StepUntil([&] { return !dialog->IsShow(); }, 60));
    ASSERT_TRUE(WaitForCalendar());
    EXPECT_EQ(Player().DailyChallengeCheckedDay, 11);

    // Another day in the group: the lose-it button gives the ad gift up.
    AdAnswers = {true};
    Player().DailyChallengeLevel = 16;
    Player().DailyChallengeCheckedDay = 15;
    SaveData::PlayerDataSaver::Instance().Save();
    Back();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    TapOn(FindToggle("Daily"));
    ASSERT_TRUE(WaitForGiftDialog());
    TapOn(Find("OpenGiftButton"));
    ASSERT_TRUE(StepUntil([&] { return dialog->IsRewardOffered(); }, 120));
    TapOn(Find("LoseItButton"));
    ASSERT_TRUE(StepUntil([&] { return !dialog->IsShow(); }, 10));
    EXPECT_EQ(Player().GemNum, gems + 450 + 200) << "day 15's 200, no ad gift";
    EXPECT_EQ(_adPlacements.size(), 2u);
}

TEST_F(DailyCalendarFlowTest, AFinishedPageShowsOnceMoreCompleteAndEarlierPagesAreTurnedToWithArrowsSwipesAndBack) {
    Player().DailyChallengeLevel = 16;
    Player().DailyChallengeCheckedDay = 15;
    Player().IsFirstOpenDailyChallenge = false;
    Player().DailyChallengeLastClearAt = Start;
    Open();
    TapOn(FindToggle("Daily"));
    // Day 15's gift, then the whole picture with no play button.
    ASSERT_TRUE(WaitForGiftDialog());
    TapOn(Find("OpenGiftButton"));
    ASSERT_TRUE(WaitForCalendar());
    auto* screen = UIDailyChallenge::Instance();
    EXPECT_EQ(screen->SelectedCalendarIndex(), 0);
    EXPECT_TRUE(Pieces()->IsComplete());
    EXPECT_TRUE(Page()->IsDoneCompletedAnim());
    EXPECT_FALSE(Page()->IsPlayButtonShown());
    EXPECT_TRUE(Page()->IsNameplateShown());
    EXPECT_TRUE(
        FindObject("Confetti", UIDailyChallenge::Instance()->GetGameObject()->GetTransform())->ActiveInHierarchy());
    EXPECT_TRUE(screen->IsNextShown()) << "the next page is open now";
    EXPECT_EQ(Player().DailyChallengeCheckedDay, 16);

    // Next: page 1 slides in from the right, the old page goes when the slide ends.
    auto* first = Page();
    engine::Ref<UIDailyChallengeCalendar> firstRef(first);
    TapOn(Find("NextPageButton"));
    EXPECT_EQ(screen->SelectedCalendarIndex(), 1);
    ASSERT_TRUE(StepUntil([&] { return !firstRef.Get() && !screen->IsPlayingShowCalendar(); }, 40));
    EXPECT_EQ(Page()->TitleText(), "Days 16-30");
    EXPECT_TRUE(Page()->IsPlayButtonShown());
    EXPECT_FALSE(Pieces()->IsComplete());
    EXPECT_EQ(Pieces()->MarkedDay(), 16);
    EXPECT_TRUE(screen->IsPrevShown());
    EXPECT_FALSE(screen->IsNextShown()) << "no page beyond today's";

    // A swipe to the right looks back at page 0: complete, no play button, nothing settled.
    Swipe({270, 500}, 200);
    ASSERT_TRUE(
        StepUntil([&] { return screen->SelectedCalendarIndex() == 0 && !screen->IsPlayingShowCalendar(); }, 40));
    _frames.Step(20);
    EXPECT_TRUE(Pieces()->IsComplete());
    EXPECT_FALSE(Page()->IsPlayButtonShown());
    EXPECT_EQ(Player().DailyChallengeCheckedDay, 16);
    EXPECT_FALSE(screen->IsPrevShown());
    // Another swipe to the right goes nowhere; one to the left comes back.
    Swipe({270, 500}, 200);
    _frames.Step(20);
    EXPECT_EQ(screen->SelectedCalendarIndex(), 0);
    Swipe({270, 500}, -200);
    ASSERT_TRUE(
        StepUntil([&] { return screen->SelectedCalendarIndex() == 1 && !screen->IsPlayingShowCalendar(); }, 40));
    _frames.Step(20);

    // Reopening the screen opens page 1 directly and plays nothing.
    Back();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    OpenTheTab();
    EXPECT_EQ(screen->SelectedCalendarIndex(), 1);
    EXPECT_FALSE(UIDailyChallengeDialog::Instance()->IsShow());
}

// A daily list of 31 rows: once day 30 is done the leftover day 31 is never offered.
TEST_F(DailyCalendarFlowTest, AfterTheLastWholePageNothingIsOfferedAndNoReminderIsLeft) {
    Player().DailyChallengeLevel = 31;
    Player().DailyChallengeCheckedDay = 31;
    Player().IsFirstOpenDailyChallenge = false;
    Player().DailyChallengeLastClearAt = Start - TimeSpan(48, 0, 0);
    Open();
    EXPECT_FALSE(DailyChallenge::CanPlay());
    EXPECT_FALSE(FindObject("DailyBadge")->ActiveSelf());
    OpenTheTab();
    auto* screen = UIDailyChallenge::Instance();
    EXPECT_EQ(screen->SelectedCalendarIndex(), 1);
    EXPECT_TRUE(Pieces()->IsComplete());
    EXPECT_FALSE(Page()->IsPlayButtonShown());
    EXPECT_FALSE(screen->IsNextShown());
}

// Leaving in the middle of a gift (the tab changes, the app dies) keeps the gift for the next show;
// once paid it is never paid again.
TEST_F(DailyCalendarFlowTest, AKillAroundTheGiftNeitherLosesItsGemsNorPaysThemTwice) {
    Player().DailyChallengeLevel = 6;
    Player().DailyChallengeCheckedDay = 5;
    Player().IsFirstOpenDailyChallenge = false;
    Player().DailyChallengeLastClearAt = Start;
    Player().GemNum = 40;
    SaveData::PlayerDataSaver::Instance().Save();
    Open();
    TapOn(FindToggle("Daily"));
    ASSERT_TRUE(WaitForGiftDialog());

    // Killed with the gift still closed.
    Kill();
    Open();
    EXPECT_EQ(Player().GemNum, 40);
    EXPECT_EQ(Player().DailyChallengeCheckedDay, 5) << "the gift is still to come";
    TapOn(FindToggle("Daily"));
    ASSERT_TRUE(WaitForGiftDialog()) << "offered again";
    TapOn(Find("OpenGiftButton"));
    ASSERT_TRUE(StepUntil([&] { return Player().GemNum == 140; }, 40));

    // Killed the frame after the gems came, while the gift fades.
    _frames.Step(1);
    Kill();
    Open();
    EXPECT_EQ(Player().GemNum, 140) << "what was paid was saved";
    EXPECT_EQ(Player().DailyChallengeCheckedDay, 6);
    OpenTheTab();
    EXPECT_FALSE(UIDailyChallengeDialog::Instance()->IsShow()) << "never paid twice";
    EXPECT_EQ(Player().GemNum, 140);
    EXPECT_TRUE(DayPiece(5)->IsPictureShown());
    EXPECT_EQ(Pieces()->MarkedDay(), 6);
}

// A page show cut short (the tab bar's state changes under it) leaves page turns working.
TEST_F(DailyCalendarFlowTest, ACancelledPageShowLeavesPageTurnsWorking) {
    Player().DailyChallengeLevel = 17;
    Player().DailyChallengeCheckedDay = 16;
    Player().IsFirstOpenDailyChallenge = false;
    Player().DailyChallengeLastClearAt = Start;
    Open();
    TapOn(FindToggle("Daily"));
    auto* screen = UIDailyChallenge::Instance();
    ASSERT_TRUE(StepUntil([&] { return screen->IsPlayingShowCalendar() && Pieces(); }, 20));
    _home->ChangeStateToTop();
    _frames.Step(2);
    EXPECT_FALSE(screen->IsPlayingShowCalendar());
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    EXPECT_EQ(Player().DailyChallengeCheckedDay, 16) << "the piece plays again next time";
    OpenTheTab();
    EXPECT_EQ(Player().DailyChallengeCheckedDay, 17);
    TapOn(Find("PrevPageButton"));
    ASSERT_TRUE(
        StepUntil([&] { return screen->SelectedCalendarIndex() == 0 && !screen->IsPlayingShowCalendar(); }, 40));
}

// The page picture has one owner, the page's loader; the pieces only share it. Turning pages and
// rebuilding a page for another page frees every picture exactly once (the sanitizer build runs
// this too) and holds only the pictures on screen.
TEST_F(DailyCalendarFlowTest, PageTurnsAndRebuildsReleaseEachPagePictureOnce) {
    Player().DailyChallengeLevel = 17;
    Player().DailyChallengeCheckedDay = 17;
    Player().IsFirstOpenDailyChallenge = false;
    Open();
    OpenTheTab();
    auto* screen = UIDailyChallenge::Instance();
    std::vector<std::weak_ptr<engine::Texture2D>> seen;
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_NE(Pieces()->Texture(), nullptr);
        EXPECT_EQ(Page()->HeldPictureCount(), 1u);
        seen.emplace_back(Pieces()->Texture());
        engine::Ref<UIDailyChallengeCalendar> old(Page());
        TapOn(Find(turn % 2 == 0 ? "PrevPageButton" : "NextPageButton"));
        ASSERT_TRUE(StepUntil([&] { return !old.Get() && !screen->IsPlayingShowCalendar(); }, 60));
        _frames.Step(1);
        EXPECT_TRUE(seen.back().expired()) << "the old page's picture went with it";
    }
    // The page on screen rebuilt for another page lets go of the picture it showed.
    std::weak_ptr<engine::Texture2D> before = Pieces()->Texture();
    auto rebuilding = UIDailyChallengeCalendar::Show(UIDailyChallengeCalendar::Self(Page()), 17, 0, true,
                                                     engine::CancellationToken{});
    ASSERT_TRUE(StepUntil([&] { return rebuilding.IsCompleted(); }, 60));
    _frames.Step(1);
    EXPECT_TRUE(before.expired());
    EXPECT_EQ(Pieces()->DayBegin(), 1);
    std::weak_ptr<engine::Texture2D> shown = Pieces()->Texture();
    screen->DestroyCalendar();
    _frames.Step(1);
    EXPECT_TRUE(shown.expired());
    EXPECT_EQ(screen->SelectedCalendar(), nullptr);
}

// A daily list shorter than a page has no page: nothing to show, nothing to play, no badge; a list
// that is missing altogether reads the same and throws nowhere.
TEST_F(DailyCalendarFlowTest, AListShorterThanAPageOrNoListAtAllShowsNoPageAndOffersNothing) {
    struct Case {
        const char* name;
        std::shared_ptr<engine::TextAsset> list;
    };
    std::string fourteen;
    for (int row = 1; row <= 14; ++row) fourteen += "Pieces_15_A,dc_" + std::to_string(row) + "\n";
    const Case cases[] = {{"14 rows", std::make_shared<engine::TextAsset>("DailyChallenge_0", fourteen)},
                          {"no list", nullptr}};
    SaveData::PlayerDataSaver::Instance().Save();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Kill();
        engine::Resources::Add("DailyChallenge_0", c.list);
        Open();
        EXPECT_FALSE(FindObject("DailyBadge")->ActiveSelf());
        OpenTheTab();
        auto* screen = UIDailyChallenge::Instance();
        EXPECT_EQ(screen->SelectedCalendar(), nullptr);
        EXPECT_FALSE(screen->IsPrevShown());
        EXPECT_FALSE(screen->IsNextShown());
        Back();
        ASSERT_TRUE(StepUntil([&] { return State() == S::Top; }, 10));
    }
}

// The gift box's flight: a 0.2 s pulse, then distance / 5 units with 100 reference pixels a unit.
TEST_F(DailyCalendarFlowTest, TheGiftBoxFlightLastsItsDistanceOverItsSpeedAfterThePulse) {
    EXPECT_DOUBLE_EQ(GiftAnimator::FlightSeconds(250), 0.5);
    EXPECT_DOUBLE_EQ(GiftAnimator::FlightSeconds(0), 0.0);
    Player().DailyChallengeLevel = 3;
    Player().DailyChallengeCheckedDay = 2;
    Player().IsFirstOpenDailyChallenge = false;
    Player().DailyChallengeLastClearAt = Start;
    Open();
    TapOn(FindToggle("Daily"));
    GiftAnimator* gift = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        gift = DayPiece(2) ? DayPiece(2)->Gift() : nullptr;
        return gift && gift->IsFlying();
    }));
    auto* box = gift->GetGameObject()->GetTransform()->GetChild(1);
    const auto from = box->Position();
    const auto to = UIDailyChallengeDialog::Instance()->GetGiftBoxPosition();
    const float dx = to.x - from.x, dy = to.y - from.y;
    const double expected = 2 * GiftAnimator::PulseSeconds + GiftAnimator::FlightSeconds(std::sqrt(dx * dx + dy * dy));
    int frames = 0;
    while (gift->IsFlying() && frames < 200) {
        _frames.Step(1);
        ++frames;
    }
    EXPECT_NEAR(frames * 0.05, expected, 0.1);
    EXPECT_FALSE(gift->GetGameObject()->ActiveSelf());
}

// Leaving the calendar while its gift waits (a link takes the player elsewhere) closes the gift
// dialog and keeps the gift for the next show.
TEST_F(DailyCalendarFlowTest, LeavingDuringTheGiftClosesTheDialogAndKeepsTheGift) {
    Player().DailyChallengeLevel = 3;
    Player().DailyChallengeCheckedDay = 2;
    Player().IsFirstOpenDailyChallenge = false;
    Player().DailyChallengeLastClearAt = Start;
    Open();
    TapOn(FindToggle("Daily"));
    ASSERT_TRUE(WaitForGiftDialog());
    _home->ChangeStateToTop();
    _frames.Step(2);
    EXPECT_FALSE(UIDailyChallengeDialog::Instance()->IsShow());
    EXPECT_FALSE(UIDailyChallenge::Instance()->IsShow());
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    EXPECT_EQ(Player().DailyChallengeCheckedDay, 2);
    const int gems = Player().GemNum;
    TapOn(FindToggle("Daily"));
    ASSERT_TRUE(WaitForGiftDialog()) << "offered again";
    TapOn(Find("OpenGiftButton"));
    ASSERT_TRUE(WaitForCalendar());
    EXPECT_EQ(Player().GemNum, gems + 100);
}

// Back from the first daily clear, the calendar asks once to allow reminders; allowing schedules
// the daily reminder, due 23 hours after the clear.
TEST_F(DailyCalendarFlowTest, TheFirstDailyClearLeadsToTheReminderPromptAndAllowingSchedulesTheReminder) {
    Player().DailyChallengeNotificationDialogShown = false;
    auto platform = std::make_shared<engine::FakeLocalNotificationClient>();
    platform->Permission = engine::NotificationPermission::NotDetermined;
    Open();
    LocalNotificationManager::SetNotification(std::make_shared<LocalNotification_Android>(platform));
    OpenTheTab();
    EXPECT_FALSE(UIMessageDialog::Instance()->IsShow()) << "not before a daily level was gained";
    TapOn(Page()->PlayButton());
    ASSERT_TRUE(StepUntil([&] { return UIMessageDialog::Instance()->IsShow(); }));
    EXPECT_EQ(Player().DailyChallengeCheckedDay, 2) << "the calendar showed first";
    _frames.Step(10);
    TapOn(Find("Blue"));
    ASSERT_TRUE(StepUntil([&] { return platform->LastRequest != nullptr; }, 20));
    platform->LastRequest->Answer = engine::PermissionRequestStatus::Allowed;
    platform->Permission = engine::NotificationPermission::Allowed;
    ASSERT_TRUE(StepUntil([&] { return !platform->Sent.empty(); }, 20));
    EXPECT_EQ(platform->Sent.back().first.Tag, DailyChallenge::NotificationKind);
    EXPECT_EQ(platform->Sent.back().first.FireTimeUtc, Start + Global::DailyChallengeInterval());
    ASSERT_TRUE(WaitForCalendar());
    EXPECT_TRUE(Player().DailyChallengeNotificationDialogShown);
}

// The scene hands the daily reminder to both its callers, the play controller's ports (after a
// daily clear) and the home controller (once reminders are allowed); and a clock set back behind
// the last clear shows the wait, not a span with its days dropped.
TEST_F(DailyCalendarFlowTest, BothReminderCallersScheduleTheDailyReminderAndASetBackClockShowsTheWait) {
    Player().DailyChallengeLevel = 2;
    Player().DailyChallengeCheckedDay = 2;
    Player().IsFirstOpenDailyChallenge = false;
    Player().DailyChallengeLastClearAt = Start + TimeSpan(48, 0, 0);
    auto platform = std::make_shared<engine::FakeLocalNotificationClient>();
    Open();
    LocalNotificationManager::SetNotification(std::make_shared<LocalNotification_Android>(platform));
    PlayPorts::Current().RegisterDailyChallengeNotification();
    ASSERT_TRUE(_home->RegisterDailyReminder);
    _home->RegisterDailyReminder();
    ASSERT_EQ(platform->Sent.size(), 1u) << "the second replaces the first";
    EXPECT_EQ(platform->Sent[0].first.Tag, DailyChallenge::NotificationKind);

    OpenTheTab();
    EXPECT_FALSE(Page()->PlayButton()->Interactable());
    EXPECT_EQ(FindObject("Remain", UIDailyChallenge::Instance()->GetGameObject()->GetTransform())
                  ->GetComponentInChildren<engine::Text>()
                  ->GetText(),
              "23:00:00");
}
