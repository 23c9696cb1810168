// The home controller driven through the real game scene with taps: where a player lands after
// start-up, the top page's Play, the level lists and the level start dialog, the tab bar, the
// back key, and the routing back from play.
#include "engine/base/Format.h"
#include "engine/core/Application.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"
#include "game/foundation/save_data/SettingDataSaver.h"
#include "game/play/level/LevelBuilder.h"
#include "game/services/hub/RemoteSettings.h"
#include "game/services/notifications/LocalNotificationManager.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/dialogs/UIMedalDialog.h"
#include "game/shell/dialogs/UIMedals.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/dialogs/UISettingDialog.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/home/UIHomePuzzle.h"
#include "game/shell/home/UIHomePuzzleContent.h"
#include "game/shell/home/UITop.h"
#include "game/shell/levels/UIDifficultyPlayButton.h"
#include "game/shell/levels/UILevelDialog.h"
#include "game/shell/levels/UILevelGroupList.h"
#include "game/shell/levels/UILevelList.h"
#include "game/shell/levels/UIMyPuzzleLevelList.h"
#include "tests/game/home/HomeFixture.h"

using namespace Game;
using hometest::HomeTest;
using S = HomeController::State;

namespace {

// Gives the first button whose object has exactly this name. A null result is an answer too: the
// medal test takes it to mean that the medal is not there, and TapOn reports it as a failure.
UIMyButton* Find(const std::string& name) {
    for (auto* button : engine::FindObjectsByType<UIMyButton>())
        if (button->GetGameObject()->Name() == name) return button;
    return nullptr;
}

// The same lookup for toggles, which here are the tabs of the footer: Skin, Top and Daily.
UIMyToggle* FindToggle(const std::string& name) {
    for (auto* toggle : engine::FindObjectsByType<UIMyToggle>())
        if (toggle->GetGameObject()->Name() == name) return toggle;
    return nullptr;
}

}  // namespace

TEST_F(HomeTest, ANewPlayerGoesStraightIntoLevelOneAndComesBackToTheFilledHomePuzzle) {
    // Nothing is prepared in the savers, and that is what makes this player new.
    LoadGameScene();
    ASSERT_EQ(_played.size(), 1u);
    EXPECT_EQ(_played[0]->Level(), 1);
    EXPECT_EQ(_played[0]->Difficulty(), Difficulty::Normal);
    // Loading has run two frames and the scripted play takes three, so this looks at the screen in
    // the middle of play.
    EXPECT_FALSE(UITop::Instance()->IsShow()) << "no home screen before the first level";

    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITop::Instance()->IsShow(); }));
    auto* card = UITop::Instance()->SelectedHomePuzzle();
    EXPECT_EQ(card->LevelGroupNo(), 1);
    // The cleared cell plays its reveal, then the waiting flag is gone for good.
    ASSERT_TRUE(StepUntil([&] { return !Player().IsWaitingHomePuzzleCheck; }));
    // Cells count from zero and levels from one: in group 1, cell 0 belongs to level 1 and cell 1
    // to level 2.
    auto* cell1 = card->Cells()[0].Get();
    auto* cell2 = card->Cells()[1].Get();
    // The panel covers a cell's part of the picture, so a hidden panel means the cell is revealed.
    // The flag above can clear before the animation is over, hence a second wait.
    ASSERT_TRUE(StepUntil([&] { return !cell1->IsPanelShown(); }, 100));
    EXPECT_TRUE(cell2->IsPanelShown());
    EXPECT_TRUE(cell2->IsSelected()) << "the frontier cell is orange";
    EXPECT_TRUE(card->IsPlayButtonShown());
    // The scripted clear of level 1 moved Player().Level from 1 to 2, and the button follows it.
    EXPECT_EQ(card->PlayButtonText(), "Level 2");
    EXPECT_FALSE(UITop::Instance()->IsPrevShown()) << "no previous at group 1 Normal";
    EXPECT_FALSE(UITop::Instance()->IsNextShown()) << "group 2 is not reached yet";
}

TEST_F(HomeTest, PlayOnTheTopPageStartsTheFrontierAndReturnsToItsLevelList) {
    // Level is the frontier, the next level to clear at Normal. It has to agree with the cleared
    // levels, so 5 goes with 1 to 4.
    Player().Level = 5;
    ClearLevels(1, 4, Difficulty::Normal);
    LoadGameScene();
    // Being in the Top state is not enough for a tap. The footer enables touches separately, so
    // the tests wait for both before they touch anything.
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    EXPECT_TRUE(_played.empty());
    TapOn(UITop::Instance()->SelectedHomePuzzle()->PlayButton());
    ASSERT_EQ(_played.size(), 1u);
    EXPECT_EQ(_played[0]->Level(), 5);
    // TapOn has run two of the play's three frames, so the state, the frame rate and the footer
    // are seen during play.
    EXPECT_EQ(State(), S::PlayingGame);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_FALSE(UITopFooter::Instance()->IsShow());
    // A first clear: the top page plays its progress.
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top; }));
    EXPECT_EQ(UITop::Instance()->SelectedHomePuzzle()->PlayButtonText(), "Level 6");
}

TEST_F(HomeTest, AReplayReturnsToTheLevelListFocusedOnTheLevelAndAFirstClearToTheTopPage) {
    Player().Level = 5;
    ClearLevels(1, 4, Difficulty::Normal);
    // Level 5 stays uncleared and no home puzzle note is left, so the controller takes the way of
    // a replay even though the level was never cleared.
    ClearOnPlay = false;
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    TapOn(UITop::Instance()->SelectedHomePuzzle()->PlayButton());
    ASSERT_TRUE(StepUntil([&] { return State() == S::LevelList; }));
    // The list opens on the level just played, not merely on the group it belongs to.
    EXPECT_EQ(UILevelList::Instance()->FocusedLevel(), 5);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30) << "release builds run the home screens at 30";
}

TEST_F(HomeTest, TheLevelListsLeadToTheStartDialogAndBackOnePageAtATime) {
    Player().Level = 50;
    // Group 1 covers levels 1 to 40 and is complete at all three difficulties. Group 2 starts at
    // 41 and is cleared at Normal up to 49.
    ClearLevels(1, 49, Difficulty::Normal);
    ClearLevels(1, 40, Difficulty::Hard);
    ClearLevels(1, 40, Difficulty::Expert);
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    TapOn(Find("LevelListButton"));
    ASSERT_EQ(State(), S::LevelGroupList);
    auto* groups = UILevelGroupList::Instance();
    EXPECT_FALSE(UITopFooter::Instance()->IsShow());
    EXPECT_EQ(groups->LookOf(1), UILevelGroupList::CellLook::Perfect);
    // One star for each difficulty of each level: 40 levels times 3 gives 120.
    EXPECT_EQ(groups->CellStars(1), "120/120");
    EXPECT_EQ(groups->LookOf(2), UILevelGroupList::CellLook::Open);
    // rfind with position 0 tests how the title starts. The end of the range depends on the
    // shipped levels and is left open.
    EXPECT_EQ(groups->CellTitle(2).rfind("Levels 41", 0), 0u) << groups->CellTitle(2);

    TapOn(groups->CellButton(2));
    ASSERT_EQ(State(), S::LevelList);
    auto* list = UILevelList::Instance();
    // Group 1 ends at level 40, so the last level of group 2 less 40 is the number of its cells.
    EXPECT_EQ(list->CellCount(), LevelGroup::GetLevelEnd(2) - 40);
    EXPECT_EQ(list->FocusedLevel(), 50) << "the player's level lies in the group";
    EXPECT_TRUE(list->IsCellOpen(49));
    EXPECT_FALSE(list->IsCellOpen(51));

    // Level 49 is cleared at Normal only: Hard opens, Expert stays locked.
    TapOn(list->CellButton(49));
    auto* dialog = UILevelDialog::Instance();
    ASSERT_TRUE(dialog->IsShow());
    EXPECT_TRUE(dialog->Row(Difficulty::Normal).IsCompleted);
    EXPECT_TRUE(dialog->Row(Difficulty::Hard).CanPlay);
    EXPECT_FALSE(dialog->Row(Difficulty::Expert).CanPlay);
    EXPECT_EQ(dialog->Row(Difficulty::Hard).Reward, 40);
    // One back press closes the dialog only; the list stays up and undecided.
    Back();
    _frames.Step(2);
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_EQ(State(), S::LevelList);
    // The result stays None because the back key was used up by the dialog. Had the list seen it
    // too, it would have ended with a result of its own.
    EXPECT_EQ(list->Result(), UILevelList::ResultType::None);

    TapOn(list->CellButton(49));
    TapOn(Find("HardRow"));
    ASSERT_TRUE(StepUntil([&] { return !_played.empty(); }, 10));
    EXPECT_EQ(_played[0]->Level(), 49);
    EXPECT_EQ(_played[0]->Difficulty(), Difficulty::Hard);
    EXPECT_FALSE(_played[0]->IsRotationMode());

    // Back to the group's list, then back twice: the group list, then the top page.
    ASSERT_TRUE(StepUntil([&] { return State() == S::LevelList || State() == S::Top; }));
    // Level 49 was not yet cleared at Hard, so the scripted play counts a first clear and leaves
    // the note for the top page. Player().Level stays at 50, as a Hard clear does not move it.
    ASSERT_EQ(State(), S::Top) << "a first clear at Hard shows its home-puzzle progress";
    ASSERT_TRUE(StepUntil([&] { return UITopFooter::Instance()->IsTouchEnable(); }));
    TapOn(Find("LevelListButton"));
    TapOn(UILevelGroupList::Instance()->CellButton(2));
    ASSERT_EQ(State(), S::LevelList);
    Back();
    // Back runs one frame for the key itself; the page change is checked after one more.
    _frames.Step(1);
    EXPECT_EQ(State(), S::LevelGroupList);
    Back();
    _frames.Step(1);
    EXPECT_EQ(State(), S::Top);
}

TEST_F(HomeTest, ABoardInPlayResumesOnlyWhenSavedByThisVersion) {
    // The fixture sets the application version to 1.2.3, so the first board matches it and the
    // second was saved by another version.
    for (const char* version : {"1.2.3", "1.2.2"}) {
        SCOPED_TRACE(version);
        // A player past the first level is not sent straight into play, so anything in _played
        // must come from the saved board.
        Player().Level = 7;
        SaveData::PlayerDataSaver::Instance().Save();
        auto& boards = SaveData::BoardDataSaver::Instance();
        boards.Data().GameMode = GameMode::Level;
        // Level 6 at Hard differs from the player's frontier, level 7 at Normal, so a resumed
        // board cannot be mistaken for a normal start.
        boards.Data().Level = 6;
        boards.Data().Difficulty = Difficulty::Hard;
        boards.Data().PieceDataList = std::vector<SaveData::PieceData>{};
        boards.Data().SavedVersion = version;
        boards.Save();
        _played.clear();
        LoadGameScene();
        if (std::string(version) == "1.2.3") {
            ASSERT_EQ(_played.size(), 1u);
            EXPECT_EQ(_played[0]->Level(), 6);
            EXPECT_EQ(_played[0]->Difficulty(), Difficulty::Hard);
        } else {
            EXPECT_TRUE(_played.empty());
            EXPECT_EQ(State(), S::Top);
        }
        // The scene goes before the board is deleted, and both go before the next round, which
        // would otherwise find the old controller or the old save.
        engine::SceneManager::Reset();
        boards.Delete();
    }
}

TEST_F(HomeTest, TheBackKeyOnTheTopPageAsksToQuitAFrameLaterAndExitQuits) {
    Player().Level = 3;
    ClearLevels(1, 2, Difficulty::Normal);
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    auto* top = UITop::Instance();
    _input->KeyPress(engine::KeyCode::Escape);
    // The key is noted in this frame and the dialog opens in the next, so the two single steps
    // must not be merged into one.
    _frames.Step(1);
    EXPECT_FALSE(top->IsQuitDialogShown()) << "reserved, not yet open";
    _frames.Step(1);
    EXPECT_TRUE(top->IsQuitDialogShown());
    _frames.Step(10);  // the dialog's show animation
    // Back again closes the dialog and does not open it again.
    Back();
    _frames.Step(3);
    EXPECT_FALSE(top->IsQuitDialogShown());
    // Closing the dialog is not a decision of the page: it has no result yet and still takes the
    // next back press.
    EXPECT_EQ(top->Result(), UITop::ResultType::None);

    Back();
    _frames.Step(2);
    ASSERT_TRUE(top->IsQuitDialogShown());
    _frames.Step(10);  // the dialog's show animation
    // Exit only leaves a quit request with the application, which the test can read while it keeps
    // running.
    TapOn(Find("ExitButton"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(HomeTest, ATabClickWinsTheRaceAndTheTopTabLeadsBack) {
    Player().Level = 20;
    ClearLevels(1, 19, Difficulty::Normal);
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    // The tap on the tab ends the top page's wait for input, and the footer's choice decides the
    // next state.
    TapOn(FindToggle("Skin"));
    EXPECT_EQ(State(), S::Skin);
    EXPECT_FALSE(UITop::Instance()->IsShow());
    // The selected tab again does nothing; Top leads back to the top page.
    TapOn(FindToggle("Skin"));
    EXPECT_EQ(State(), S::Skin);
    TapOn(FindToggle("Top"));
    EXPECT_EQ(State(), S::Top);
    // The state changes at once, while the page may need further frames to show, so this check
    // waits and the one above does not.
    ASSERT_TRUE(StepUntil([&] { return UITop::Instance()->IsShow(); }));
}

TEST_F(HomeTest, ThePlayLabelReadsWhatPlayStartsInEitherGroup) {
    Player().Level = 12;
    ClearLevels(1, 11, Difficulty::Normal);
    auto& settings = SaveData::SettingDataSaver::Instance();
    // Both rounds save Hard, so any difference in label or started level comes from the remote
    // value alone.
    settings.Data().Difficulty = Difficulty::Hard;
    settings.Save();
    // The order matters: the remote value is set in the second round and not taken back, so the
    // default round has to run first.
    for (bool chooses : {false, true}) {
        SCOPED_TRACE(chooses ? "sltdiff" : "default");
        if (chooses) RemoteSettings::SetRemoteValue(RemoteConfigKey::abkey, "sltdiff");
        _played.clear();
        LoadGameScene();
        ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
        auto* card = UITop::Instance()->SelectedHomePuzzle();
        const Difficulty expected = chooses ? Difficulty::Hard : Difficulty::Normal;
        EXPECT_EQ(card->PlayButtonText(), chooses ? "Level 12 Hard" : "Level 12");
        // A settings change while the page is up relabels it only where the settings decide.
        settings.Data().Difficulty = Difficulty::Expert;
        // The change is made in memory without a Save. One frame is enough for the label to pick
        // it up.
        _frames.Step(1);
        EXPECT_EQ(card->PlayButtonText(), chooses ? "Level 12 Expert" : "Level 12");
        // Put back before the tap, because in the second round the play starts with the difficulty
        // that is set at that moment.
        settings.Data().Difficulty = Difficulty::Hard;
        _frames.Step(1);
        TapOn(card->PlayButton());
        ASSERT_EQ(_played.size(), 1u);
        EXPECT_EQ(_played[0]->Level(), 12);
        EXPECT_EQ(_played[0]->Difficulty(), expected);
        // The play has had two of its three frames and has recorded no clear, so level 12 is still
        // the frontier for the second round. Stepping on before this reset would move it to 13.
        engine::SceneManager::Reset();
    }
}

TEST_F(HomeTest, SettingsOpenFromTheTopPageAndTheLockedDailyTabExplainsItself) {
    Player().Level = 3;
    ClearLevels(1, 2, Difficulty::Normal);
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    TapOn(Find("DailyLock"));
    // A locked tab answers with a message and leaves the page where it is.
    EXPECT_EQ(State(), S::Top);
    ASSERT_TRUE(UIMessageDialog::Instance()->IsShow());
    UIMessageDialog::Instance()->Hide();
    _frames.Step(10);
    TapOn(Find("SettingButton"));
    EXPECT_TRUE(UISettingDialogHandler::Instance()->IsShow());
    // The back key closes the settings only; the top page does not ask to quit.
    _frames.Step(10);
    Back();
    // The quit dialog opens two frames after a back press that reaches the page. Together with the
    // frame in Back, this gives a leaked key press enough time to show.
    _frames.Step(3);
    EXPECT_FALSE(UISettingDialogHandler::Instance()->IsShow());
    EXPECT_FALSE(UITop::Instance()->IsQuitDialogShown());
    EXPECT_EQ(State(), S::Top);
}

TEST_F(HomeTest, TheArrowsPageThroughReachedHomePuzzlesOnly) {
    Player().Level = 50;
    ClearLevels(1, 49, Difficulty::Normal);
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    auto* top = UITop::Instance();
    // The page opens on the group of the frontier: level 50 lies in group 2, which starts at 41.
    EXPECT_EQ(top->SelectedHomePuzzleLevelGroupNo(), 2);
    EXPECT_TRUE(top->IsPrevShown());
    EXPECT_FALSE(top->IsNextShown()) << "group 1 at Hard is not reached";
    TapOn(Find("PrevButton"));
    // Next being shown is part of the condition, since a check for not busy alone could already
    // hold before the slide begins.
    ASSERT_TRUE(StepUntil([&] { return !top->IsBusy() && top->IsNextShown(); }));
    EXPECT_EQ(top->SelectedHomePuzzleLevelGroupNo(), 1);
    // The screen is 540 wide, so 270 is its middle. A slide that leaves its offset behind would
    // fail here.
    EXPECT_EQ(HomeUiKit::RectOf(top->SelectedHomePuzzle()->GetGameObject())->AnchoredPosition().x, 270.0f)
        << "the card is back in the middle after its slide";
    EXPECT_FALSE(top->IsPrevShown());
    EXPECT_FALSE(top->SelectedHomePuzzle()->IsPlayButtonShown()) << "the frontier is not on this card";
    EXPECT_NE(top->SelectedHomePuzzle()->NameplateText().find("Levels 1"), std::string::npos);
    // A second slide asked for while one runs does nothing: one step, not two.
    top->MoveNextHomePuzzleAsync({}).Forget();
    // Called in the same frame as the first, while that slide is under way. Forget drops the task,
    // so the test follows the slide through IsBusy.
    top->MoveNextHomePuzzleAsync({}).Forget();
    ASSERT_TRUE(StepUntil([&] { return !top->IsBusy(); }));
    EXPECT_EQ(top->SelectedHomePuzzleLevelGroupNo(), 2);
    EXPECT_EQ(top->SelectedHomePuzzleDifficulty(), Difficulty::Normal);
    TapOn(Find("PrevButton"));
    ASSERT_TRUE(StepUntil([&] { return !top->IsBusy() && top->IsNextShown(); }));
    // The page remembers the choice for the way back from a level list.
    TapOn(Find("LevelListButton"));
    // The context takes the group of the card on show, 1, not the group of the player's level, 2.
    EXPECT_EQ(_home->CurrentContext().GroupNoForLevelGroupList, 1);
}

TEST_F(HomeTest, ClearingTheLastLevelOfAGroupSlidesToTheNextGroupAfterTheCompletion) {
    // Level 40 is the last of group 1, so this one clear both completes the group and moves the
    // frontier to 41 in the next.
    Player().Level = 40;
    ClearLevels(1, 39, Difficulty::Normal);
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    TapOn(UITop::Instance()->SelectedHomePuzzle()->PlayButton());
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITop::Instance()->IsShow(); }));
    auto* top = UITop::Instance();
    // The page comes back on the finished group although the frontier has left it, so that the
    // last cell can be revealed there first.
    EXPECT_EQ(top->SelectedHomePuzzleLevelGroupNo(), 1);
    // Reveal (1.2 s) and 0.2 s, then 2 s of completion, 0.2 s, and the slide.
    ASSERT_TRUE(StepUntil([&] { return top->SelectedHomePuzzleLevelGroupNo() == 2; }, 200));
    ASSERT_TRUE(StepUntil([&] { return !top->IsBusy(); }, 100));
    EXPECT_TRUE(top->SelectedHomePuzzle()->IsPlayButtonShown());
    // Play is offered again because the new card holds the frontier, level 41, the first level of
    // group 2.
    EXPECT_EQ(top->SelectedHomePuzzle()->PlayButtonText(), "Level 41");
}

TEST_F(HomeTest, MedalsAppearForEachDifficultyClearedToTheEndAndOpenTheMedalList) {
    const int n = LevelGroup::MaxLevelNum();
    // One past the last level: with every level cleared at Normal, no frontier is left.
    Player().Level = n + 1;
    ClearLevels(1, n, Difficulty::Normal);
    // Five levels at Hard are progress but not the end, so they must not bring up a medal.
    ClearLevels(1, 5, Difficulty::Hard);
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    EXPECT_NE(Find("NormalMedal"), nullptr);
    EXPECT_EQ(Find("HardMedal"), nullptr);
    EXPECT_EQ(Find("ExpertMedal"), nullptr);
    TapOn(Find("NormalMedal"));
    auto* medals = UIMedals::Instance();
    ASSERT_TRUE(medals->IsShow());
    // Medals are counted from zero in the order of the difficulties: 0 is Normal and 1 is Hard.
    EXPECT_TRUE(medals->IsMedalShown(0));
    EXPECT_FALSE(medals->IsMedalShown(1));
    // -1 lies below the first medal, so the list opens with none shown, not even the one seen a
    // moment ago.
    medals->Show(-1);
    EXPECT_FALSE(medals->IsMedalShown(0));
    // The medal dialog for Expert offers Close and no Next.
    UIMedalDialog::Instance()->Show(Difficulty::Expert);
    EXPECT_FALSE(UIMedalDialog::Instance()->IsNextShown());
    UIMedalDialog::Instance()->Show(Difficulty::Hard);
    EXPECT_TRUE(UIMedalDialog::Instance()->IsNextShown());
}

namespace {

// Plays the part of the system's permission prompt. Grant is the answer it will give, Allowed the
// permission so far, and Requests counts how often it was asked; the other calls do nothing.
class FakeNotification : public ILocalNotification {
public:
    void Set(const std::string&, const std::string&, int) override {}
    void SetOfKind(const std::string&, const std::string&, const std::string&, int) override {}
    void RemoveOfKind(const std::string&) override {}
    void ClearBadgesOfKind(const std::string&) override {}
    void RemoveAll() override {}
    void ClearAllBadges() override {}
    bool GetPermissionAllowed() override { return Allowed; }
    engine::Task<bool> RequestAuthorizationAsync(engine::CancellationToken) override {
        ++Requests;
        Allowed = Grant;
        // The task is already complete when returned, so asking for permission takes no frames of
        // its own.
        return engine::FromResult(Grant);
    }
    bool Allowed = false, Grant = false;
    int Requests = 0;
};

}  // namespace

TEST_F(HomeTest, TheReminderPromptIsShownOnceAndOnlyAGrantGivesTheGems) {
    enum class Answer { Grant, Refuse, Close };
    for (Answer answer : {Answer::Grant, Answer::Refuse, Answer::Close}) {
        SCOPED_TRACE(static_cast<int>(answer));
        // A whole new PlayerData clears the gems and the shown flag of the round before. With that
        // flag still set, the prompt would not come up again.
        Player() = SaveData::PlayerData{};
        Player().Level = 20;
        auto notification = std::make_shared<FakeNotification>();
        notification->Grant = answer == Answer::Grant;
        LocalNotificationManager::SetNotification(notification);
        LoadGameScene();
        int reminders = 0;
        _home->RegisterDailyReminder = [&] { ++reminders; };
        // With false as the second argument the call completes at once, before any prompt.
        EXPECT_TRUE(_home->ShowDailyNotificationSetting(true, false, {}).IsCompleted()) << "not on the way from play";
        auto prompt = _home->ShowDailyNotificationSetting(true, true, {});
        ASSERT_TRUE(UIMessageDialog::Instance()->IsShow());
        _frames.Step(10);
        // Closing answers neither yes nor no. No button is tapped, so the system is not asked for
        // permission.
        if (answer == Answer::Close) {
            UIMessageDialog::Instance()->Close();
            UIMessageDialog::Instance()->Hide();
        } else {
            // Grant and Refuse tap the same button; they differ only in what the notification fake
            // answers afterwards.
            TapOn(Find("Blue"));
        }
        ASSERT_TRUE(StepUntil([&] { return prompt.IsCompleted(); }, 20));
        // The flag is set whatever the answer was, so a refusal or a plain close also uses up the
        // one prompt.
        EXPECT_TRUE(Player().DailyChallengeNotificationDialogShown);
        EXPECT_EQ(notification->Requests, answer == Answer::Close ? 0 : 1);
        // The fresh data starts at 0 gems, so 100 is the whole reward, paid once and only for a
        // grant.
        EXPECT_EQ(Player().GemNum, answer == Answer::Grant ? 100 : 0);
        EXPECT_EQ(reminders, answer == Answer::Grant ? 1 : 0);
        // Never again.
        EXPECT_TRUE(_home->ShowDailyNotificationSetting(true, true, {}).IsCompleted());
        engine::SceneManager::Reset();
    }
}

TEST_F(HomeTest, EachDifficultyOfALevelStartsFromTheLevelListOnceItIsOpen) {
    Player().Level = 10;
    // A level's Hard opens with its Normal clear and its Expert with its Hard clear. That leaves
    // level 9 open up to Hard and level 8 open up to Expert.
    ClearLevels(1, 9, Difficulty::Normal);
    ClearLevels(1, 8, Difficulty::Hard);
    // With clears recorded, playing level 9 at Hard would open its Expert row, and the check of
    // the locked row at the end would fail.
    ClearOnPlay = false;
    LoadGameScene();
    const struct {
        int Level;
        const char* Row;
        Difficulty Expected;
    } cases[] = {
        {9, "NormalRow", Difficulty::Normal}, {9, "HardRow", Difficulty::Hard}, {8, "ExpertRow", Difficulty::Expert}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row);
        _played.clear();
        // The first round starts on the top page. The later ones start on the level list, where
        // the play before has returned to, so either will do.
        ASSERT_TRUE(StepUntil([&] { return UITopFooter::Instance()->IsTouchEnable() || State() == S::LevelList; }));
        if (State() == S::Top) {
            TapOn(Find("LevelListButton"));
            TapOn(UILevelGroupList::Instance()->CellButton(1));
        }
        ASSERT_EQ(State(), S::LevelList);
        TapOn(UILevelList::Instance()->CellButton(c.Level));
        _frames.Step(10);  // the dialog's show animation
        TapOn(Find(c.Row));
        ASSERT_TRUE(StepUntil([&] { return !_played.empty(); }, 10));
        EXPECT_EQ(_played[0]->Level(), c.Level);
        EXPECT_EQ(_played[0]->Difficulty(), c.Expected);
        // Back on the same list, focused on the level played.
        ASSERT_TRUE(StepUntil([&] { return State() == S::LevelList; }));
        EXPECT_EQ(UILevelList::Instance()->FocusedLevel(), c.Level);
    }
    // Expert of level 9 is still locked: its row does nothing.
    _played.clear();
    TapOn(UILevelList::Instance()->CellButton(9));
    _frames.Step(10);
    TapOn(Find("ExpertRow"));
    _frames.Step(5);
    // The dialog staying up shows that the tap on the locked row was ignored and not taken as a
    // choice.
    EXPECT_TRUE(UILevelDialog::Instance()->IsShow());
    EXPECT_TRUE(_played.empty());
}

TEST_F(HomeTest, ADifficultyPlayButtonShowsItsLevelAndOnlyItsDifficulty) {
    auto* object = HomeUiKit::Rect("Play", nullptr, {100, 100}, {200, 80});
    UIDifficultyPlayButton::Parts parts;
    parts.LevelText = HomeUiKit::Label(object, "", 20, Theme::Ink);
    // Each difficulty has its own decoration, and the button picks by difficulty which one to
    // show.
    for (auto& decoration : parts.Decorations)
        decoration = HomeUiKit::Rect("Decoration", object->GetTransform(), {0, 0}, {1, 1});
    auto* button = object->AddComponent<UIDifficultyPlayButton>();
    button->Setup(parts);
    // Setup alone shows no decoration; the first SetLevel does.
    EXPECT_FALSE(button->IsDecorationShown(Difficulty::Normal));
    button->SetLevel(7, Difficulty::Hard);
    EXPECT_EQ(button->LevelText(), "Level 7 Hard");
    EXPECT_TRUE(button->IsDecorationShown(Difficulty::Hard));
    EXPECT_FALSE(button->IsDecorationShown(Difficulty::Normal));
    EXPECT_FALSE(button->IsDecorationShown(Difficulty::Expert));
    // 9 is no known difficulty. The call is dropped as a whole: level 8 is not taken over either,
    // and the label keeps level 7.
    button->SetLevel(8, static_cast<Difficulty>(9));
    EXPECT_EQ(button->LevelText(), "Level 7 Hard") << "an unknown difficulty keeps the label";
}

TEST_F(HomeTest, APackLevelStartsFromItsListAndPlayReturnsToThatList) {
    Player().Level = 20;
    ClearLevels(1, 19, Difficulty::Normal);
    auto& packs = SaveData::PuzzlePackDataSaver::Instance();
    // Creates the pack's save entry before the scene loads, so the pack has progress of its own
    // when its list opens.
    packs.Data().CreateData(PuzzlePackKey::BabyAnimals);
    packs.Save();
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    // The test enters the list directly and not through a tab, so it has to put the top page away
    // itself.
    UITop::Instance()->HideImmediately();
    _home->ChangeStateToMyPuzzleLevelList(PuzzlePackKey::BabyAnimals);
    auto* page = UIMyPuzzleLevelList::Instance();
    ASSERT_EQ(State(), S::MyPuzzleLevelList);
    EXPECT_EQ(page->CellCount(), LevelBuilder::GetPuzzlePackLevelNum(PuzzlePackKey::BabyAnimals));
    EXPECT_EQ(page->FocusedLevel(), 1);
    EXPECT_TRUE(page->IsCellOpen(1));
    // A pack opens level by level too: with nothing cleared, only the first can be played.
    EXPECT_FALSE(page->IsCellOpen(2));
    // Three stars for each level, none earned yet: a pack of 20 levels would read 0/60.
    EXPECT_EQ(page->StarText(), engine::Format("0/{0}", page->CellCount() * 3));
    // With the start dialog up, the back key closes only the dialog.
    TapOn(page->CellButton(1));
    _frames.Step(10);
    Back();
    _frames.Step(3);
    EXPECT_FALSE(UILevelDialog::Instance()->IsShow());
    EXPECT_EQ(State(), S::MyPuzzleLevelList);
    EXPECT_EQ(page->Result(), UIMyPuzzleLevelList::ResultType::None);

    TapOn(page->CellButton(1));
    _frames.Step(10);
    TapOn(Find("NormalRow"));
    ASSERT_TRUE(StepUntil([&] { return !_played.empty(); }, 10));
    EXPECT_EQ(_played[0]->GameMode(), GameMode::PuzzlePack);
    EXPECT_EQ(_played[0]->PuzzlePackKey(), PuzzlePackKey::BabyAnimals);
    EXPECT_FALSE(_played[0]->IsGrayscaleMode() || _played[0]->IsRotationMode());
    // The scripted play records clears for GameMode::Level only, so this play leaves no home
    // puzzle note that could lead to the top page.
    ASSERT_TRUE(StepUntil([&] { return State() == S::MyPuzzleLevelList; }));
    Back();
    _frames.Step(2);
    EXPECT_EQ(State(), S::MyPuzzle) << "back to the special puzzles tab";
}

TEST_F(HomeTest, AFlickPagesLikeTheArrowsAndTheGroupListOpensOnAnOpenGroupOnly) {
    Player().Level = 50;
    ClearLevels(1, 49, Difficulty::Normal);
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    auto* top = UITop::Instance();
    // A flick to the left asks for the next home puzzle, which is not reached: nothing happens.
    auto flick = [&](float dx) {
        // Press, two moves and release each get a frame, so the page sees a drag with a path and
        // not a jump. For dx = -150 the finger goes from 270 over 195 to 120.
        _input->Press({270, 500});
        _frames.Step(1);
        _input->Move({270 + dx / 2, 500});
        _frames.Step(1);
        _input->Move({270 + dx, 500});
        _frames.Step(1);
        _input->Release();
        _frames.Step(1);
    };
    flick(-150);
    ASSERT_TRUE(StepUntil([&] { return !top->IsBusy(); }));
    EXPECT_EQ(top->SelectedHomePuzzleLevelGroupNo(), 2);
    // The opposite flick asks for the previous puzzle, group 1, which is reached, so the same
    // distance now turns the page.
    flick(150);
    ASSERT_TRUE(StepUntil([&] { return !top->IsBusy() && top->SelectedHomePuzzleLevelGroupNo() == 1; }, 60));

    // The group list asked for a group that is not open yet opens on group 1.
    Player().Level = 30;
    TapOn(Find("LevelListButton"));
    ASSERT_EQ(State(), S::LevelGroupList);
    // Asked for directly, with the player's level lowered to 30 while group 2 starts at 41.
    _home->ChangeStateToLevelGroupList(2);
    EXPECT_EQ(UILevelGroupList::Instance()->CenteredGroupNo(), 1);
    EXPECT_EQ(UILevelGroupList::Instance()->LookOf(2), UILevelGroupList::CellLook::Locked);
}

TEST_F(HomeTest, AScreenNobodyRoutesIsLoggedAndLeadsToTheTopPage) {
    Player().Level = 25;
    ClearLevels(1, 24, Difficulty::Normal);
    // Every home state has its page now; this one's screen ends with a result its page does not know.
    LoadGameScene([](HomeController& home) {
        home.SetStatePage(S::Achievement,
                          {[](HomeController::Self self, engine::CancellationToken) -> engine::Task<void> {
                               // self is a handle and is checked before use. The page reports a
                               // result it cannot route and returns without changing the state,
                               // which leaves the way out to the controller.
                               if (auto* h = self.Get()) h->UnhandledResult("UIAchievement 7");
                               co_return;
                           },
                           nullptr});
    });
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    // Start-up may have logged too. After clearing, an error found below belongs to this
    // transition.
    _log->Clear();
    _home->ChangeStateToAchievement(true);
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITop::Instance()->IsShow(); }, 20));
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, "No transition was made. Please do ChangeState."));
    EXPECT_TRUE(_unobserved.empty());
}

TEST_F(HomeTest, AFeaturePageTakesOverItsStateAndTheBadgesFollowTheirOwnersEachFrame) {
    Player().Level = 20;
    ClearLevels(1, 19, Difficulty::Normal);
    bool dailyBadge = false;
    int entered = 0, exited = 0;
    LoadGameScene([&](HomeController& home) {
        HomeController::StatePage page;
        page.Enter = [&](HomeController::Self self, engine::CancellationToken ct) -> engine::Task<void> {
            ++entered;
            // This page takes over the whole state, so it has to wait for the footer itself.
            // Without this wait a tap on another tab would have nobody to act on it.
            auto click = co_await self.Get()->WaitFooterMenuButtonClickAsync(ct);
            // The wait may end because the state was cancelled or the controller is gone, so both
            // are checked again before the click is routed.
            if (auto* h = self.Get(); h && !ct.IsCancellationRequested()) h->ChangeStateFromMenuButton(click);
        };
        page.Exit = [&](HomeController::Self, engine::CancellationToken) -> engine::Task<void> {
            ++exited;
            co_return;
        };
        home.SetStatePage(S::Skin, std::move(page));
        // The first function answers for the badge, the second for the lock. Both replace the rule
        // based on the player's level.
        home.SetDailyChallengeBadge([&] { return dailyBadge; }, [] { return false; });
    });
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    auto* daily = FindToggle("Daily");
    UIMyButton* lock = nullptr;
    // The lock is inactive in this test, so the search has to include inactive objects, which Find
    // above does not ask for.
    for (auto* button : engine::FindObjectsByType<UIMyButton>(true))
        if (button->GetGameObject()->Name() == "DailyLock") lock = button;
    ASSERT_TRUE(daily && lock);
    auto* badge = daily->GetGameObject()->GetTransform()->Find("DailyBadge");
    ASSERT_NE(badge, nullptr);
    // Level 20 is past the unlock level, yet the lock follows its owner (here: never locked) ...
    EXPECT_FALSE(lock->GetGameObject()->ActiveSelf());
    // ... and the badge its owner's answer, read again each frame.
    EXPECT_FALSE(badge->GetGameObject()->ActiveSelf());
    dailyBadge = true;
    // One frame is enough because the badge's function is asked again in each; no event tells the
    // footer of the change.
    _frames.Step(1);
    EXPECT_TRUE(badge->GetGameObject()->ActiveSelf());
    TapOn(FindToggle("Skin"));
    EXPECT_EQ(State(), S::Skin);
    EXPECT_EQ(entered, 1);
    TapOn(FindToggle("Top"));
    EXPECT_EQ(State(), S::Top);
    // Leaving the state runs the page's own exit step, and exactly once, after the single entry
    // counted above.
    EXPECT_EQ(exited, 1);
}
