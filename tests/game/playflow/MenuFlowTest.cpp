/*
 * Plays puzzles through the real controller and uses its callbacks, keys and buttons to check
 * hints, restart, skip, leaving, errors, ads, results, sharing, skins and the tutorial. A request
 * is taken up some frames later, so many tests wait in two steps: first for the state or screen
 * the request leads to, then for InGameAndStill, which could otherwise hold at once on the old
 * state. Lowering a flag on _screens closes that screen. The controller runs one puzzle at a time,
 * so a play has to end, through Quit or otherwise, before another can start.
 */
#include "tests/game/playflow/PlayFlowFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/clients/device/FakeShareSheet.h"
#include "engine/ui/events/BackKeyReceiver.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/play/presentation/UITutorial.h"
#include "game/services/device/ShareController.h"

namespace playflowtest {
namespace {

using Game::Difficulty;
using Game::LevelInfo;
using State = Game::GameController::State;
namespace SaveData = Game::SaveData;

class MenuFlowTest : public PlayFlowTest {
protected:
    Game::GameController::LevelInfoPtr Level2() {
        return LevelInfo::LevelMode(2, Difficulty::Normal, false, false, std::nullopt);
    }
    // InGame alone is not enough: pieces may still be moving or input may be off. The null check
    // comes before the calls on the board because Board() is null when no puzzle is up.
    bool InGameAndStill() {
        return State() == State::InGame && Board() && !Board()->IsAnyPiecesBusy() && Board()->OperationEnabled();
    }
    // Leaves the puzzle through the exit confirmation and waits for PlayGameAsync.
    void Quit(engine::Task<Game::GameController::LevelInfoPtr>& task) {
        // The callback serves here as a plain request to leave, with no network error on screen.
        // Unlike give up in the settings, it asks for confirmation even on an untouched board, so
        // the message can be waited for without a condition.
        _screens->Callbacks().OnNetworkErrorHome();
        ASSERT_TRUE(StepUntil([&] { return _screens->MessageShown; }));
        _screens->PressRed();
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        EXPECT_FALSE(_controller->IsPlaying());
    }
    void OpenSettings() {
        _screens->Callbacks().OnSettingClick();
        ASSERT_TRUE(StepUntil([&] { return _screens->SettingShown; }));
    }
};

TEST_F(MenuFlowTest, HintByStockRewardedAdOrGems) {
    struct Case {
        const char* Label;
        int Hints, Gems;
        bool Rewarded;
        int HintsAfter, GemsAfter;
        std::vector<std::string> Ads;
        bool Placed;
    };
    // Stock is used first, then 100 gems, and below that price a rewarded ad: with 99 gems the ad
    // is asked for and the gems stay, with exactly 100 they drop to 0 and no ad runs. An ad that
    // is not finished places nothing.
    const std::vector<Case> cases = {
        {"stock first", 1, 500, false, 0, 500, {}, true},
        {"ad below 100 gems", 0, 99, true, 0, 99, {"Hint"}, true},
        {"ad not finished", 0, 99, false, 0, 99, {"Hint"}, false},
        {"exactly 100 gems", 0, 100, false, 0, 0, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        Player().HintNum = c.Hints;
        Player().GemNum = c.Gems;
        SaveData::PlayerDataSaver::Instance().Save();
        _services.Rewarded = c.Rewarded;
        _services.Rewards.clear();
        auto task = Play(Level2());
        int matched = Board()->CountMatchPieces();
        _screens->Callbacks().OnHintClick();
        // Waiting for Hint first matters: right after the click the board may still be in play and
        // at rest, so the second wait could pass before the hint began.
        ASSERT_TRUE(StepUntil([&] { return State() == State::Hint; }));
        ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
        EXPECT_EQ(Board()->CountMatchPieces() > matched, c.Placed);
        EXPECT_EQ(Player().HintNum, c.HintsAfter);
        EXPECT_EQ(Player().GemNum, c.GemsAfter);
        EXPECT_EQ(_services.Rewards, c.Ads);
        // Read back from the store, since the player in memory would look right even if the
        // spending had not been saved.
        auto stored = engine::SaveStore::Default().LoadOrDefault<SaveData::PlayerData>("PlayerData", {});
        EXPECT_EQ(stored.GemNum, c.GemsAfter);
        EXPECT_EQ(stored.HintNum, c.HintsAfter);
        Quit(task);
    }
}

TEST_F(MenuFlowTest, AHintThatFindsNoTargetCostsNothingAndPlayGoesOn) {
    Player().HintNum = 0;
    // 200 gems would pay for a hint, so an unchanged balance shows that the price is not taken
    // when no target is found.
    Player().GemNum = 200;
    auto task = Play(Level2());
    // Every unplaced piece carried off its slot: the hint's ray at a home slot meets nothing.
    std::vector<std::pair<Game::Piece*, engine::Vector3>> moved;
    for (auto* piece : Board()->Pieces())
        if (piece->IsMovable() && !piece->IsMatch()) {
            // The positions are kept so the pieces can be put back; the swap further down needs
            // them on the board again.
            moved.push_back({piece, piece->Position()});
            piece->SetPosition(piece->Position() + engine::Vector3{100.0f, 0.0f, 0.0f});
        }
    _screens->Callbacks().OnHintClick();
    ASSERT_TRUE(StepUntil([&] { return State() == State::Hint; }));
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "hint swap target piece is not found"));
    EXPECT_EQ(Player().GemNum, 200);
    EXPECT_TRUE(_services.Rewards.empty());
    for (auto [piece, at] : moved) piece->SetPosition(at);
    ASSERT_TRUE(SwapOneHome());
    EXPECT_EQ(Board()->Moves(), 1);
    Quit(task);
}

TEST_F(MenuFlowTest, AMenuRequestWhileAPieceTurnsIsDropped) {
    auto task = Play(LevelInfo::LevelMode(2, Difficulty::Normal, false, true, std::nullopt));
    Game::Piece* turnable = nullptr;
    // The test needs a piece that a tap can turn, so it looks for one with more than one angle
    // that is not yet in place; if several fit, the last one is taken.
    for (auto* piece : Board()->Pieces())
        if (piece->IsMovable() && !piece->IsMatch() && piece->AngleCount() > 1) turnable = piece;
    ASSERT_TRUE(turnable);
    _input->TapOverFrames(ScreenOf(turnable));
    ASSERT_TRUE(StepUntil([&] { return turnable->IsBusy(); }));
    // Sent while the piece is busy. The three frames after the turn give a request that had been
    // put off rather than dropped time to show, and the hint stock of 3 would then shrink.
    _screens->Callbacks().OnHintClick();
    ASSERT_TRUE(StepUntil([&] { return !turnable->IsBusy(); }));
    _frames.Step(3);
    EXPECT_EQ(State(), State::InGame);
    EXPECT_EQ(Player().HintNum, 3);
    Quit(task);
}

TEST_F(MenuFlowTest, ReloadAsksOnlyAfterAMove) {
    auto task = Play(Level2());
    std::string picture = *_controller->BoardTextureName();
    OpenSettings();
    _screens->PressSetting(_screens->Callbacks().OnSettingRestart);
    ASSERT_TRUE(StepUntil([&] { return State() == State::LoadLevel; }));
    // No move was made, so the restart goes ahead unasked, with one interstitial on the way.
    EXPECT_TRUE(_screens->MessageTitles.empty());
    EXPECT_EQ(_services.Interstitials, 1);
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
    EXPECT_EQ(*_controller->BoardTextureName(), picture);

    ASSERT_TRUE(SwapOneHome());
    // The pieces have to be still before the settings are opened, as a menu request made while a
    // piece is busy can be dropped.
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
    OpenSettings();
    _screens->PressSetting(_screens->Callbacks().OnSettingRestart);
    ASSERT_TRUE(StepUntil([&] { return _screens->MessageShown; }));
    // Closing the question keeps the board with its one move; the red button in the next round
    // throws that move away, and no saved board is left.
    _screens->PressClose();
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
    EXPECT_EQ(Board()->Moves(), 1);

    OpenSettings();
    _screens->PressSetting(_screens->Callbacks().OnSettingRestart);
    ASSERT_TRUE(StepUntil([&] { return _screens->MessageShown; }));
    _screens->PressRed();
    ASSERT_TRUE(StepUntil([&] { return State() == State::LoadLevel; }));
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
    EXPECT_EQ(Board()->Moves(), 0);
    EXPECT_FALSE(SaveData::BoardDataSaver::Instance().Exists());
    EXPECT_EQ(_screens->MessageTitles.size(), 2u);
    Quit(task);
}

TEST_F(MenuFlowTest, GiveUpQuitsAnUntouchedBoardAtOnceButTheBackKeyAsks) {
    auto task = Play(Level2());
    // The back key asks even with no move made. The count of titles stays at 1 below because give
    // up then leaves without a question.
    _input->KeyPress(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([&] { return _screens->MessageShown; }));
    _screens->PressClose();
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));

    OpenSettings();
    _screens->PressSetting(_screens->Callbacks().OnSettingGiveUp);
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(_screens->MessageTitles.size(), 1u);
    EXPECT_EQ(State(), State::None);
    EXPECT_EQ(task.GetResult()->Level(), 2);
}

TEST_F(MenuFlowTest, TheBackKeyClosesADialogOverTheBoardWithoutAskingToLeave) {
    auto task = Play(Level2());
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
    auto* dialog = engine::GameObject::Create("DialogOverTheBoard");
    int closed = 0;
    dialog->AddComponent<engine::BackKeyReceiver>()->OnBack().AddListener([&] {
        ++closed;
        // Hiding the dialog inside its handler takes it out of the way, so the second press goes
        // to the board and closed stays at 1.
        dialog->SetActive(false);
    });
    _input->KeyPress(engine::KeyCode::Escape);
    // Ten frames give a wrongly raised leave question time to appear before its absence is
    // checked.
    _frames.Step(10);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(_screens->MessageShown);
    EXPECT_EQ(State(), State::InGame);

    _input->KeyPress(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([&] { return _screens->MessageShown; }));
    EXPECT_EQ(closed, 1);
    _screens->PressClose();
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
    Quit(task);
}

TEST_F(MenuFlowTest, SkipNeedsTheFrontierAndAWatchedAd) {
    // Skip is offered on the furthest level reached, so the player's level is set to the one
    // played.
    Player().Level = 2;
    auto task = Play(Level2());
    OpenSettings();
    EXPECT_TRUE(_screens->CanSkip);
    _services.Rewarded = false;
    _screens->PressSetting(_screens->Callbacks().OnSettingSkip);
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
    EXPECT_EQ(Player().Level, 2);

    ASSERT_TRUE(SwapOneHome());
    OpenSettings();
    _services.Rewarded = true;
    _screens->PressSetting(_screens->Callbacks().OnSettingSkip);
    ASSERT_TRUE(StepUntil([&] { return State() == State::LoadLevel; }));
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
    EXPECT_EQ(Player().Level, 3);
    EXPECT_EQ(_controller->PlayingLevelInfo()->Level(), 3);
    EXPECT_EQ(Board()->Moves(), 0);
    EXPECT_EQ(_services.Rewards, (std::vector<std::string>{"Skip", "Skip"}));
    OpenSettings();
    EXPECT_TRUE(_screens->CanSkip);
    _screens->PressSetting(_screens->Callbacks().OnSettingGiveUp);
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.GetResult()->Level(), 3);

    // The player now stands at 3, so level 2 lies behind and can no longer be skipped.
    auto below = Play(Level2());
    OpenSettings();
    EXPECT_FALSE(_screens->CanSkip);
    _screens->PressSetting(_screens->Callbacks().OnSettingGiveUp);
    ASSERT_TRUE(StepUntil([&] { return below.IsCompleted(); }));
}

TEST_F(MenuFlowTest, NetworkErrorRetriesOrGoesHome) {
    // With this group level 5 asks for a connection and level 4 does not. Reachability is set
    // before the play starts, so that the load already meets the missing network.
    _services.Groups = {Game::AbKeys::offline5};
    Player().Level = 5;
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    auto task = _controller->PlayGameAsync(LevelInfo::LevelMode(5, Difficulty::Normal, false, false, std::nullopt), {});
    ASSERT_TRUE(StepUntil([&] { return _screens->NetworkErrorShown; }));
    EXPECT_EQ(Board(), nullptr);
    // Closed by any other means: the same puzzle is tried again.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The network is back before the flag is lowered, since the retry follows from that change and
    // would otherwise run into the same error; a count of 1 shows that it did not.
    _screens->NetworkErrorShown = false;
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
    EXPECT_EQ(_screens->NetworkErrorShows, 1);
    Quit(task);

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    auto home = _controller->PlayGameAsync(LevelInfo::LevelMode(5, Difficulty::Normal, false, false, std::nullopt), {});
    ASSERT_TRUE(StepUntil([&] { return _screens->NetworkErrorShown; }));
    _screens->PressNetworkErrorHome();
    ASSERT_TRUE(StepUntil([&] { return home.IsCompleted(); }));
    EXPECT_EQ(State(), State::None);

    // Below the group's threshold the puzzle loads without a network.
    Player().Level = 4;
    auto below = Play(LevelInfo::LevelMode(4, Difficulty::Normal, false, false, std::nullopt));
    EXPECT_EQ(State(), State::InGame);
    Quit(below);
}

TEST_F(MenuFlowTest, ABuildThatFailsShowsTheLoadErrorWithTheWayHome) {
    // The last argument names a template that does not exist, so the failure comes from building
    // the board and must not be taken for a network error.
    auto task = _controller->PlayGameAsync(
        LevelInfo::LevelMode(2, Difficulty::Normal, false, false, std::string("NoSuchTemplate")), {});
    ASSERT_TRUE(StepUntil([&] { return _screens->LoadErrorShown; }));
    EXPECT_EQ(_screens->NetworkErrorShows, 0);
    _screens->LoadErrorShown = false;
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    EXPECT_FALSE(_controller->IsPlaying());
    auto again = Play(Level2());
    EXPECT_EQ(State(), State::InGame);
    Quit(again);
}

TEST_F(MenuFlowTest, PlayingTwiceFailsAndACancelledPlayCanStartAgain) {
    engine::CancellationTokenSource cts;
    auto task = _controller->PlayGameAsync(Level2(), cts.Token());
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
    // The second call does not throw: the failure is held in the returned task and comes out at
    // GetResult, and the first play goes on undisturbed.
    auto second = _controller->PlayGameAsync(Level2(), {});
    ASSERT_TRUE(second.IsFaulted());
    try {
        second.GetResult();
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Can not play. Game is not completed.");
    }
    EXPECT_EQ(State(), State::InGame);
    cts.Cancel();
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    // A cancelled task counts as completed too, so the kind of ending is checked separately.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(_controller->IsPlaying());
    EXPECT_EQ(Board(), nullptr);
    auto again = Play(Level2());
    EXPECT_EQ(State(), State::InGame);
    Quit(again);
}

TEST_F(MenuFlowTest, InPuzzleAdGivesInputBackOnlyToTheStateItInterrupted) {
    _services.AbPatternInPuzzle = true;
    _services.InterstitialReady = true;
    for (bool openSettings : {false, true}) {
        SCOPED_TRACE(openSettings ? "settings opened during the ad" : "left alone");
        auto task = Play(LevelInfo::LevelMode(2, Difficulty::Hard, false, false, std::nullopt));
        // One frame of 181 s moves the clock on before the first swap, in place of thousands of
        // ordinary steps.
        _frames.Step(1, 181.0);
        int shown = _services.Interstitials;
        // The ad is due when 15 pieces match. The count is read again after the swap, so the check
        // that no ad has run yet is left out for the swap that reaches 15.
        while (Board()->MatchPieceNum() < 15) {
            ASSERT_TRUE(SwapOneHome());
            if (Board()->MatchPieceNum() < 15) {
                ASSERT_EQ(_services.Interstitials, shown);
            }
        }
        // Input is already off once the ad is due, before it is counted as shown; the second round
        // uses that gap to open the settings.
        EXPECT_FALSE(Board()->OperationEnabled());
        if (openSettings) {
            _screens->Callbacks().OnSettingClick();
            ASSERT_TRUE(StepUntil([&] { return _screens->SettingShown; }));
        }
        ASSERT_TRUE(StepUntil([&] { return _services.Interstitials > shown; }));
        _frames.Step(2);
        // Left alone, the board gets its input back after the ad. With the settings open it must
        // stay off, or pieces could be dragged under the dialog; closing the settings returns it.
        EXPECT_EQ(Board()->OperationEnabled(), !openSettings);
        if (openSettings) {
            _screens->SettingShown = false;
            ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
        }
        Quit(task);
    }
}

TEST_F(MenuFlowTest, ResultStepsFollowTheGroupAndTheReviewLevel) {
    std::vector<std::string> order;
    // Screens and services write to one list, so the order between a screen and an ad can be
    // compared directly.
    _screens->Order = &order;
    _services.Order = &order;
    Player().Level = 3;
    std::vector<int> shownResults;
    _controller->OnShowResult = [&](Game::GameController::LevelInfoPtr info) { shownResults.push_back(info->Level()); };
    struct Case {
        const char* Label;
        bool BeforeResult;
        int Level;
        std::vector<std::string> Order;
    };
    for (const Case& c : {Case{"interstitial after, review at level 3", false, 3, {"result", "review", "interstitial"}},
                          Case{"intbfrslt: interstitial first, no review at 2", true, 2, {"interstitial", "result"}}}) {
        SCOPED_TRACE(c.Label);
        order.clear();
        _services.Groups = c.BeforeResult ? std::vector{Game::AbKeys::intbfrslt} : std::vector<Game::AbKeys>{};
        auto task = Play(LevelInfo::LevelMode(c.Level, Difficulty::Normal, false, false, std::nullopt));
        SolveByDragging();
        ASSERT_TRUE(StepUntil([&] { return _screens->ResultShown; }));
        _frames.Step(20);
        // The replay runs on the board under the result screen.
        _screens->ReplayButtons.clear();
        _screens->Callbacks().OnResultReplay();
        EXPECT_TRUE(Board()->InReplay());
        _screens->Callbacks().OnResultStopReplay();
        ASSERT_TRUE(StepUntil([&] { return !Board()->InReplay(); }));
        _frames.Step(2);
        // The first entry comes from starting the replay and the last from stopping it; the list
        // was cleared just before, so earlier changes do not count.
        EXPECT_EQ(_screens->ReplayButtons.front(), (std::pair{false, true}));
        EXPECT_EQ(_screens->ReplayButtons.back(), (std::pair{true, false}));
        _screens->ResultShown = false;
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        EXPECT_EQ(order, c.Order);
    }
    EXPECT_EQ(shownResults, (std::vector<int>{3, 2}));
    // Replay requests outside the result are ignored.
    auto task = Play(Level2());
    _screens->Callbacks().OnResultReplay();
    EXPECT_FALSE(Board()->InReplay());
    Quit(task);
}

TEST_F(MenuFlowTest, AReceivedCustomPuzzleReplacesThePuzzleInPlay) {
    // The id has 22 characters with - and _ among them, which must be accepted as part of it when
    // the link is read.
    const std::string id = "AbCdEfGhIjKlMnOpQrSt-_";
    std::filesystem::create_directories(Game::CustomPuzzleTextureFileUtility::GetSaveDirectoryPath());
    std::ofstream(Game::CustomPuzzleTextureFileUtility::GetSaveDirectoryPath() + id + ".jpg", std::ios::binary)
        << Jpeg(id, 200, 300);
    // The picture file and this record are both in place before the link is followed, and they
    // share the name made of id and .jpg.
    SaveData::CustomPuzzleDataSaver::Instance().Data().AddData({id + ".jpg", "Pieces_16_G", false});
    auto services = Game::PlayPorts::Current();
    // The link has an upper-case scheme, a user, a port and a query around the id, so the id has
    // to be picked out of the path. The lambda copies id because the port keeps the function.
    services.DeeplinkURL = [id]() -> std::optional<std::string> {
        return "HTTPS://user@Example.test:8443/custom/" + id + "?utm=share";
    };
    Game::PlayPorts::Set(services);

    auto task = Play(Level2());
    ASSERT_TRUE(SwapOneHome());
    _controller->InterruptCustomPuzzle();
    ASSERT_TRUE(StepUntil([&] { return State() == State::TransitionCustomPuzzle; }));
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
    EXPECT_EQ(_controller->PlayingLevelInfo()->GameMode(), Game::GameMode::CustomPuzzle);
    EXPECT_EQ(Board()->CustomBoardTextureFileName(), id + ".jpg");
    EXPECT_EQ(Board()->Moves(), 0);
    SolveByDragging();
    ASSERT_TRUE(StepUntil([&] { return _screens->ResultShown; }));
    EXPECT_EQ(_screens->Result.RewardGem, 30);
    EXPECT_EQ(_screens->Result.RewardStar, 0);
    _screens->ResultShown = false;
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    // The task started for level 2 ends with the custom puzzle: the interruption takes over the
    // running play and does not start a second one.
    EXPECT_EQ(task.GetResult()->GameMode(), Game::GameMode::CustomPuzzle);
    EXPECT_EQ(task.GetResult()->CustomBoardTextureFileName(), id + ".jpg");
}

TEST_F(MenuFlowTest, ShareFromTheSettingsSendsACaptureWithTheMessageAndRestoresTheCamera) {
    std::filesystem::create_directories(engine::Application::TemporaryCachePath());
    auto sheet = std::make_shared<engine::FakeShareSheet>();
    // The sheet is set on the class and not on one object, so it is cleared again at the end of
    // the test.
    Game::ShareController::SetShareSheet(sheet);
    auto* share = engine::GameObject::Create("Share")->AddComponent<Game::ShareController>();
    auto task = Play(Level2());
    auto* camera = Game::CameraController::MainCamera();
    // Noted before the share, so that a mask changed for the capture and not put back would show.
    auto mask = camera->CullingMask();
    OpenSettings();
    _screens->PressSetting(_screens->Callbacks().OnSettingShare);
    ASSERT_TRUE(StepUntil([&] { return share->Routine().IsCompleted(); }));
    ASSERT_EQ(sheet->Calls.size(), 1u);
    EXPECT_EQ(sheet->Calls[0].Text, Game::LocalizationManager::Instance().Get("SHARE_MESSAGE") + " #Quorbin\n");
    EXPECT_TRUE(sheet->Calls[0].FilePath.has_value());
    EXPECT_EQ(camera->CullingMask(), mask);
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
    Quit(task);
    Game::ShareController::SetShareSheet(nullptr);
}

TEST_F(MenuFlowTest, TheSkinScreenRedressesTheBoardWhenItCloses) {
    auto task = Play(Level2());
    int changes = _screens->SkinChanges;
    _screens->Callbacks().OnSkinClick();
    ASSERT_TRUE(StepUntil([&] { return _screens->SkinShown; }));
    EXPECT_EQ(State(), State::Skin);
    // Five frames with the screen open show that the board is left alone until the screen closes;
    // then exactly one change follows.
    _frames.Step(5);
    EXPECT_EQ(_screens->SkinChanges, changes);
    _screens->SkinShown = false;
    ASSERT_TRUE(StepUntil([&] { return InGameAndStill(); }));
    EXPECT_EQ(_screens->SkinChanges, changes + 1);
    Quit(task);
}

TEST_F(MenuFlowTest, TutorialFollowsTheFirstTwoMovesOfLevelOne) {
    auto* tutorial = Game::UITutorial::Create();
    auto task = Play(LevelInfo::LevelMode(1, Difficulty::Normal, false, false, std::nullopt));
    EXPECT_FALSE(_screens->MenuEnabled);
    ASSERT_TRUE(tutorial->IsShown());
    EXPECT_TRUE(tutorial->IsTextShown());
    EXPECT_EQ(tutorial->Hand()->AnimatorState(), "TutorialDrag");
    auto step1End = tutorial->Hand()->EndPosition();

    // The hand's path: drag 001 onto 005.
    ASSERT_TRUE(SwapOneHome());
    EXPECT_EQ(_controller->TutorialStep(), 2);
    EXPECT_TRUE(tutorial->IsShown());
    EXPECT_FALSE(tutorial->IsTextShown());
    EXPECT_NE(tutorial->Hand()->EndPosition(), step1End);
    // The second swap also solves the board: the result comes with no further move.
    ASSERT_TRUE(SwapOneHome());
    EXPECT_FALSE(tutorial->IsShown());
    EXPECT_EQ(tutorial->Hand()->AnimatorState(), "Idle");
    EXPECT_FALSE(tutorial->Hand()->AnimatorEnabled());
    ASSERT_TRUE(StepUntil([&] { return _screens->ResultShown; }));
    _screens->ResultShown = false;
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));

    // Played again in the same scene: the finished tutorial does not come back.
    auto replay = Play(LevelInfo::LevelMode(1, Difficulty::Normal, false, false, std::nullopt));
    EXPECT_FALSE(tutorial->IsShown());
    Quit(replay);
}

}  // namespace
}  // namespace playflowtest
