/*
 * Stages a whole puzzle play that a test can drive like a player: the real board, pictures and
 * controller run on scripted input, a local picture server, and faked screens and services. SetUp
 * builds this world and hands the controller its screens and camera, so Play can be called
 * straight after it. Play returns a task that is normally still running, and the drag helpers then
 * turn the board's state into pointer moves with frames stepped in between. The fakes keep what
 * the controller asked of them in public fields that tests both read and write; clearing
 * ResultShown, for example, is how a test closes the result.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/GameController.h"
#include "game/play/PlayPorts.h"
#include "game/play/PlayScreenPort.h"
#include "game/play/board/Board.h"
#include "game/play/board/Piece.h"
#include "game/play/presentation/CameraController.h"
#include "game/play/presentation/PlayPresentation.h"
#include "game/play/presentation/SkinFrameController.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/ShellPlayScreenPort.h"
#include "tests/support/game/PlayTestSupport.h"

namespace playflowtest {

// Screens that remember what they were asked and stay shown until the test closes them; the
// screens no test looks at do nothing and read as closed.
class FakeScreens : public Game::PlayScreenPort {
public:
    struct ResultValues {
        int Level = 0, OwnGem = 0, RewardGem = 0, OwnStar = 0, RewardStar = 0;
    };

    void HeaderSetup(Game::GameMode, Game::Difficulty, int, int hintNum, int gemNum, bool menu) override {
        HintNum = hintNum;
        GemNum = gemNum;
        MenuEnabled = menu;
    }
    void HeaderSetHintNum(int hintNum, int gemNum) override {
        HintNum = hintNum;
        GemNum = gemNum;
    }
    // The gem count comes in through this call, the header setup and the hint update, so GemNum
    // holds whichever came last.
    void HeaderSetGemNum(int gemNum, bool) override { GemNum = gemNum; }
    void HeaderPlayGauge(int pieceNum) override { Gauge = pieceNum; }
    void HeaderShow() override {}
    void HeaderShow(bool) override {}
    void HeaderHide() override {}
    void HeaderSetMaxPieceNum(int) override {}
    void HeaderSetSkinNotification(bool) override {}
    void HeaderPlayHintButtonAnimation() override {}
    void HeaderStopHintButtonAnimation() override {}
    void TopHeaderHide() override {}
    void CaptureLogoShow() override {}
    void CaptureLogoHide() override {}
    std::optional<engine::Rect> PlayArea() override { return std::nullopt; }

    void BackgroundShow() override {}
    void BackgroundHide() override {}
    void BackgroundShowLoadingAfterSec(float) override {}
    void BackgroundHideLoading() override {}
    void FrameShow() override {}
    void FrameHide() override {}

    void ResultShow(int level, int ownGem, int rewardGem, int ownStar, int rewardStar, bool) override {
        Result = {level, ownGem, rewardGem, ownStar, rewardStar};
        // Order is null unless a test wants the sequence. Pointing this and the Order of
        // FakeServices at one vector shows whether the result came before or after an interstitial
        // or a review.
        if (Order) Order->push_back("result");
        ++ResultShows;
        ResultShown = true;
    }
    bool ResultIsShow() override { return ResultShown; }
    void ResultSetReplayButton(bool canReplay, bool canStopReplay) override {
        // Every call is kept, not just the last, so a test can follow how the pair of flags
        // changed over a play.
        ReplayButtons.push_back({canReplay, canStopReplay});
    }
    void ResultHide() override { ResultShown = false; }
    Game::PictureRating ResultPictureRating() override { return Game::PictureRating::None; }

    void SettingShow(bool, bool canSkip) override {
        SettingShown = true;
        CanSkip = canSkip;
    }
    bool SettingIsShow() override { return SettingShown; }
    void SettingHide() override { SettingShown = false; }

    void ShowRedButtonDialog(const std::string& title, const std::string&, std::function<void()> red,
                             const std::string&, std::function<void()> close) override {
        MessageTitles.push_back(title);
        // A new dialog replaces both callbacks of the one before it, so a press reaches only the
        // latest dialog.
        _red = std::move(red);
        _close = std::move(close);
        MessageShown = true;
    }
    bool MessageDialogIsShow() override { return MessageShown; }
    void PressRed() {
        MessageShown = false;
        // The flag is lowered and the callback taken out of its field before it runs. A callback
        // that opens another dialog therefore leaves that one shown with its own callbacks in
        // place, and a second press without a new dialog does nothing. The close callback of the
        // same dialog stays stored.
        if (auto red = std::exchange(_red, nullptr)) red();
    }
    void PressClose() {
        MessageShown = false;
        if (auto close = std::exchange(_close, nullptr)) close();
    }

    void NetworkErrorShow() override {
        ++NetworkErrorShows;
        NetworkErrorShown = true;
    }
    bool NetworkErrorIsShow() override { return NetworkErrorShown; }
    void PressNetworkErrorHome() {
        // The callback runs while the error still counts as shown, so anything it asks through
        // NetworkErrorIsShow gets true; the flag drops only afterwards.
        Callbacks().OnNetworkErrorHome();
        NetworkErrorShown = false;
    }
    void LoadErrorShow(const std::string& message) override {
        LoadErrorMessage = message;
        LoadErrorShown = true;
    }
    bool LoadErrorIsShow() override { return LoadErrorShown; }

    void ShortAdLabelShow() override {}
    void ShortAdLabelHide() override {}

    void SkinShow(bool) override { SkinShown = true; }
    bool SkinIsShow() override { return SkinShown; }
    void SkinHide() override { SkinShown = false; }
    bool SkinCanUnlockAny() override { return false; }
    void EventAchievementShow(Game::EventKey, Game::Difficulty) override {}
    bool EventAchievementIsShow() override { return false; }
    engine::Task<void> ChangeSkinsAsync(Game::SkinKey, Game::SkinKey) override {
        ++SkinChanges;
        // The task is complete on return, so awaiting a skin change costs no frames here.
        return engine::CompletedTask();
    }

    // Buttons of the settings dialog hide it after their callback, as the real one does.
    void PressSetting(const std::function<void()>& callback) {
        // SettingShown is still true while the callback runs, and it ends false whatever the
        // callback did to it.
        callback();
        SettingShown = false;
    }

    std::vector<std::string>* Order = nullptr;
    std::vector<std::pair<bool, bool>> ReplayButtons;
    bool SkinShown = false;
    int SkinChanges = 0;
    // Minus one means the header has not been told yet, which a real count of zero could not
    // express.
    int HintNum = -1, GemNum = -1, Gauge = -1;
    bool MenuEnabled = false;
    ResultValues Result;
    int ResultShows = 0;
    bool ResultShown = false;
    bool SettingShown = false, CanSkip = false;
    std::vector<std::string> MessageTitles;
    bool MessageShown = false;
    int NetworkErrorShows = 0;
    bool NetworkErrorShown = false;
    bool LoadErrorShown = false;
    std::string LoadErrorMessage;

private:
    std::function<void()> _red, _close;
};

// Services answering as the test says, counting what was shown.
struct FakeServices {
    // The groups the player counts as being in. The lambdas read this and the other fields when
    // called, so a test may change them after Install.
    std::vector<Game::AbKeys> Groups;
    bool AbPatternInPuzzle = false;
    bool InterstitialReady = false;
    bool Rewarded = false;
    int ReviewLevel = 3;
    int Interstitials = 0;
    std::vector<std::string> Rewards;
    int Reviews = 0;
    std::vector<std::string>* Order = nullptr;

    void Install() {
        // Starts from the real ports and replaces only what a test must steer, so a port not named
        // below keeps its real behaviour. The lambdas hold this object's address, so it has to
        // stay in place for as long as the ports are used.
        Game::PlayPorts s = Game::PlayPorts::Real();
        s.IsAbKey = [this](Game::AbKeys key, Game::AbKeys orKey1, Game::AbKeys orKey2) {
            // True if a group equals the key or one of the two alternatives. An alternative of
            // none means not given and is skipped: with Groups holding picrating, asking for
            // picrating, none, none gives true, while an empty Groups gives false for every
            // question.
            for (auto group : Groups)
                if (group == key || (orKey1 != Game::AbKeys::none && group == orKey1) ||
                    (orKey2 != Game::AbKeys::none && group == orKey2))
                    return true;
            return false;
        };
        // The key is ignored, so every integer setting asked through this port reads as
        // ReviewLevel, 3 by default.
        s.GetRemoteValueInt = [this](Game::RemoteConfigKey) { return ReviewLevel; };
        s.IsAbPattern = [this](Game::AbPattern) { return AbPatternInPuzzle; };
        s.ShowBanner = [] {};
        s.HideBanner = [] {};
        s.IsInterstitialReady = [this](std::optional<int>) { return InterstitialReady; };
        s.ShowInterstitialAsync = [this](std::optional<int>) {
            ++Interstitials;
            if (Order) Order->push_back("interstitial");
            return engine::CompletedTask();
        };
        s.ShowRewardAsync = [this](int, std::string logName) {
            Rewards.push_back(logName);
            // The attempt is logged whether or not it pays out; Rewarded alone decides what the
            // caller is told.
            return engine::FromResult(Rewarded);
        };
        s.ShowReviewDialog = [this] {
            ++Reviews;
            if (Order) Order->push_back("review");
        };
        s.IsOpenAnniversary = [] { return false; };
        Game::PlayPorts::Set(std::move(s));
    }
};

// The real board, builder, pictures and board input, a play camera, the controller on fakes.
class PlayFlowTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Application::SetStreamingAssetsPath(BuildStreamingAssets());
        engine::Application::SetVersion("1.2.3");
        Game::PlayPresentation::Install();
        // Read before the override goes in, so the salt in force until now is passed on unchanged
        // together with the local server's address.
        const std::string salt = Game::PictureDeliverySettings::Salt();
        Server(BuildDeliveryFolder());
        Game::PictureDeliverySettings::SetOverride(Server().BaseAddress(), salt);
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::Screen::SetSize(900, 1600);
        auto* cameraObject = engine::GameObject::Create("PuzzleCamera");
        // Ten units up and turned 90 degrees about X. ScreenOf and Drag project through the main
        // camera, so the pointer positions of every drag depend on this placement and on the
        // screen size set above.
        cameraObject->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
        cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        cameraObject->AddComponent<engine::Camera>();
        _camera = cameraObject->AddComponent<Game::CameraController>();
        _input = engine::ScriptedInputSource::Attach();
        // The ports are in place before the controller is created, so it cannot reach the real ads
        // or review dialog from its first moment on.
        _services.Install();
        _screens = std::make_shared<FakeScreens>();
        auto* controllerObject = engine::GameObject::Create("GameController");
        _controller = controllerObject->AddComponent<Game::GameController>();
        // Shared ownership: the test keeps its own pointer to read the very object the controller
        // calls.
        _controller->SetScreens(_screens);
        _controller->SetCameraController(_camera);
    }

    // The controller on the shell's own screens, built as the game scene builds them (the gem
    // claim's sprites only where asked).
    void UseShellScreens(bool withGemClaim) {
        // From here on the controller talks to the built screens and _screens hears nothing more,
        // so a test using this has to look at the real dialogs instead of the recorded fields. It
        // needs the controller made in SetUp and should come before Play.
        auto* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        auto* canvas = canvasObject->GetTransform();
        Game::PlayScreenBuilder::CreateHeader(canvas);
        Game::PlayScreenBuilder::CreateResult(canvas);
        if (withGemClaim) Game::PlayScreenBuilder::CreateGemAnimation(canvas);
        Game::PlayScreenBuilder::CreateMessageDialog(canvas);
        Game::PlayScreenBuilder::CreateNetworkError(canvas);
        Game::PlayScreenBuilder::CreateShortAdLabel(canvas);
        Game::PlayScreenBuilder::CreateSettingDialog(canvas);
        _frames.Step(1);
        _controller->SetScreens(
            std::make_shared<Game::ShellPlayScreenPort>(_controller->GetComponent<Game::SkinFrameController>()));
    }

    Game::SaveData::PlayerData& Player() { return Game::SaveData::PlayerDataSaver::Instance().Data(); }
    Game::GameController::State State() const { return _controller->CurrentState(); }
    Game::Board* Board() const { return _controller->CurrentBoard(); }

    // Frames with a little real time between them, so loopback downloads arrive.
    bool StepUntil(const std::function<bool()>& done) { return _frames.StepUntilReal(done) >= 0; }

    engine::Task<Game::GameController::LevelInfoPtr> Play(Game::GameController::LevelInfoPtr info) {
        // Waits for the board to be playable, but also stops if the task has already ended, so a
        // play that breaks off early does not use up the whole wait. Callers still have to check
        // for InGame, since both outcomes pass the expectation.
        auto task = _controller->PlayGameAsync(std::move(info), {});
        EXPECT_TRUE(StepUntil([&] { return State() == Game::GameController::State::InGame || task.IsCompleted(); }));
        return task;
    }

    engine::Vector2 ScreenOf(Game::Piece* piece) {
        auto p = Game::CameraController::MainCamera()->WorldToScreenPoint(piece->GetTransform()->Position());
        return {p.x, p.y};
    }

    // Press, nudge past the drag threshold, then steer the pointer until the carried piece is
    // over the target (the piece follows the pointer's moves, not its place), rest and release.
    void Drag(Game::Piece* piece, Game::Piece* target) {
        // The pieces must lie at different screen points, because the direction of the nudge is
        // their offset divided by its length.
        engine::Vector2 from = ScreenOf(piece), to = ScreenOf(target);
        float dx = to.x - from.x, dy = to.y - from.y;
        float length = std::sqrt(dx * dx + dy * dy);
        // A fifth of a world unit in pixels: at 100 pixels per unit the nudge is 20 pixels,
        // whatever the distance to the target.
        float nudge = 0.2f * Game::CameraController::MainCamera()->PixelsPerUnit();
        engine::Vector2 pointer{from.x + dx / length * nudge, from.y + dy / length * nudge};
        _input->Press(from);
        _frames.Step(1);
        _input->Move(pointer);
        _frames.Step(2);
        // Each round moves the pointer by half of the gap still left between the carried piece and
        // the target. If the piece follows one to one, a gap of 256 pixels shrinks to 128, 64 and
        // so on, down to 1 after eight rounds. The gap is measured anew each time, so a piece that
        // lags or starts with an offset is still brought in.
        for (int k = 0; k < 8; ++k) {
            engine::Vector2 held = ScreenOf(piece);
            pointer = {pointer.x + (to.x - held.x) * 0.5f, pointer.y + (to.y - held.y) * 0.5f};
            _input->Move(pointer);
            _frames.Step(1);
        }
        // Whole-gap corrections remove what the halving left over.
        for (int k = 0; k < 3; ++k) {
            engine::Vector2 held = ScreenOf(piece);
            pointer = {pointer.x + (to.x - held.x), pointer.y + (to.y - held.y)};
            _input->Move(pointer);
            _frames.Step(1);
        }
        _frames.Step(1);
        // No frame is stepped after the release, so the drop is handled only when the caller steps
        // on.
        _input->Release();
    }

    // One drag of the player's: the first unmatched piece onto whatever lies in its home slot.
    bool SwapOneHome() {
        auto* board = Board();
        if (!board) return false;
        for (Game::Piece* piece : board->Pieces()) {
            // A matched piece is already home and an immovable one cannot be picked up. Neither is
            // dragged, though either may still be looked at as the target below.
            if (!piece->IsMovable() || piece->IsMatch()) continue;
            for (Game::Piece* other : board->Pieces())
                if (other != piece && other->CurrentTemplateInfo() == piece->InitialTemplateInfo()) {
                    // Returns after a single drag, because the swap changes which piece lies where
                    // and the search has to start over. True means a drag was made, not that the
                    // piece matched.
                    Drag(piece, other);
                    _frames.Step(20);
                    return true;
                }
        }
        return false;
    }

    void SolveByDragging() {
        // The cap of 200 drags turns a board that never gets solved into a failure instead of an
        // endless loop. The board is fetched anew each round, as it may be gone. A failed ASSERT
        // leaves only this function, so the calling test runs on.
        for (int i = 0; i < 200 && Board() && !Board()->IsAllMatch(); ++i) ASSERT_TRUE(SwapOneHome());
        ASSERT_TRUE(Board() && Board()->IsAllMatch());
    }

    // Lives as long as the test object, which the lambdas made by Install rely on.
    FakeServices _services;
    std::shared_ptr<FakeScreens> _screens;
    // Plain pointers to components that belong to their game objects; the test does not delete
    // them.
    Game::GameController* _controller = nullptr;
    Game::CameraController* _camera = nullptr;
    std::shared_ptr<engine::ScriptedInputSource> _input;
};

}  // namespace playflowtest
