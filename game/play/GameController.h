#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "game/foundation/core/SimpleStateMachineAsync.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/play/PlayScreenPort.h"

namespace Game {

class Board;
class CameraController;
class Piece;

// Runs one puzzle from its LevelInfo to the player leaving it: load, play, menus and dialogs,
// in-puzzle ads, the result with its rewards, and back. The home controller is its only caller.
class GameController : public engine::Component {
public:
    enum class State : int {
        None = 0,
        LoadLevel = 1,
        InGame = 2,
        Result = 3,
        Hint = 4,
        ReloadConfirm = 5,
        Skin = 6,
        Setting = 7,
        NetworkError = 8,
        ExitConfirm = 9,
        LevelSkip = 10,
        TransitionCustomPuzzle = 11,
    };
    enum class MenuClickType : int {
        None = 0,
        Hint = 1,
        Reload = 2,
        Skin = 3,
        Setting = 4,
        GiveUp = 5,
        Home = 6,
        LevelSkip = 7
    };

    using LevelInfoPtr = std::shared_ptr<const LevelInfo>;

    // Ends with the LevelInfo played last (the next level after a skip, the custom puzzle after a
    // transition). Fails with "Can not play. Game is not completed." while a puzzle runs and with
    // "State is not set to None." outside None. A cancelled call ends the run, so the controller
    // can play again.
    engine::Task<LevelInfoPtr> PlayGameAsync(LevelInfoPtr levelInfo, engine::CancellationToken ct);
    void InterruptCustomPuzzle() { _bInterruptCustomPuzzle = true; }
    bool IsPlaying() const { return _isPlaying; }
    // The last run ended with the player asking for the home screen (the network error's Home),
    // not by finishing or leaving the puzzle; the home flow then shows the top page.
    bool LeftForHome() const { return _leftForHome; }
    bool HasMovedBoard() const;
    std::optional<std::string> BoardTextureName() const;
    std::function<void(LevelInfoPtr)> OnShowResult;

    // Scene assembly hands over the screens and the play camera; no screens: NullPlayScreenPort.
    void SetScreens(std::shared_ptr<PlayScreenPort> screens);
    void SetCameraController(CameraController* cameraController);

    // The in-puzzle interstitial is due: the A/B pattern, a ready ad, a board not yet complete,
    // at least 15 matched pieces and 180 s since the last one came due (or the load).
    static bool InPuzzleAdDue(bool abPattern, bool interstitialReady, bool boardComplete, int matchPieceNum,
                              float elapsedSec);

    State CurrentState() const;
    Board* CurrentBoard() const;
    int TutorialStep() const { return _tutorialStep; }
    bool IsTutorialLevel() const;
    const LevelInfoPtr& PlayingLevelInfo() const { return _levelInfo; }

protected:
    void Awake() override;
    void Update() override;

private:
    using Machine = SimpleStateMachineAsync<State>;

    void BuildStateMachine();
    void WireCallbacks();
    engine::CancellationToken RunToken() const { return _runCts.Token(); }
    PlayScreenPort& Screens() const { return *_screens; }
    void Reserve(State state);

    engine::Task<void> EnterLoadLevel(engine::CancellationToken ct);
    engine::Task<void> EnterInGame(engine::CancellationToken ct);
    void UpdateInGame(float dt);
    engine::Task<void> EnterResult(engine::CancellationToken ct);
    engine::Task<void> EnterHint(engine::CancellationToken ct);
    engine::Task<void> EnterReloadConfirm(engine::CancellationToken ct);
    engine::Task<void> EnterSkin(engine::CancellationToken ct);
    engine::Task<void> EnterSetting(engine::CancellationToken ct);
    engine::Task<void> EnterNetworkError(engine::CancellationToken ct);
    engine::Task<void> EnterExitConfirm(engine::CancellationToken ct);
    engine::Task<void> EnterLevelSkip(engine::CancellationToken ct);
    engine::Task<void> EnterTransitionCustomPuzzle(engine::CancellationToken ct);

    engine::Task<bool> RunHint(engine::CancellationToken ct);
    engine::Task<void> ReloadSteps(engine::CancellationToken ct);
    void QuitSteps();
    void CloseConfirmation();
    void OnPieceMatch(Piece* piece);
    void OnPieceMoveComplete();
    void SaveBoardInPlay(Board* board);
    static engine::Task<void> InPuzzleAdAsync(engine::Ref<GameController> self, engine::CancellationToken ct);
    static engine::Task<void> ReplayAsync(engine::Ref<GameController> self);
    void OnReplay();
    void OnStopReplay();
    void OnShare();
    void OnChangedScreenOrientation(engine::ScreenOrientation orientation);

    void FinishPlayingGame();
    void TerminateBoard();
    engine::Task<void> ShowInterstitial(LevelInfoPtr levelInfo);
    engine::Task<void> ShowShortAdLabelAsync(engine::CancellationToken ct);
    engine::Task<void> CreateSkinObjects();
    // The result confetti, started in front of the main camera; the caller destroys it.
    engine::GameObject* PlayConfettiEffect();
    // Everything a run left behind is dropped and the state is None again.
    void AbortRun();
    engine::Task<void> WaitWhileShown(std::function<bool()> isShown, engine::CancellationToken ct);

    std::shared_ptr<PlayScreenPort> _screens;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<Board> _board;
    std::shared_ptr<Machine> _sm;
    LevelInfoPtr _levelInfo;
    int _tutorialStep = 1;
    bool _bInterruptCustomPuzzle = false;
    bool _isPlaying = false;
    bool _leftForHome = false;
    MenuClickType _menuClickType = MenuClickType::None;
    float _elapsedPlayTime = 0.0f;
    // The header layout shown for the puzzle: portrait or landscape.
    bool _headerPortrait = true;
    // The current move's matches have saved the board already.
    bool _boardSavedInMove = false;
    // Cancelled when a run ends, so work of a finished run never reserves a change in the next.
    engine::CancellationTokenSource _runCts;
};

ENGINE_ENUM_NAMES(GameController::State, None, LoadLevel, InGame, Result, Hint, ReloadConfirm, Skin, Setting,
                  NetworkError, ExitConfirm, LevelSkip, TransitionCustomPuzzle)
ENGINE_ENUM_NAMES(GameController::MenuClickType, None, Hint, Reload, Skin, Setting, GiveUp, Home, LevelSkip)

}  // namespace Game
