/*
 * Drives one puzzle run as a state machine, from PlayGameAsync until the state is None again.
 * LoadLevel builds the board, InGame checks each frame what should come next, and Result either
 * finishes the run or passes on to a linked custom puzzle, which loads within the same run. Menu
 * buttons only leave a request in _menuClickType for the states to pick up. The run's cancellation
 * source stops waits and blocks further state changes, and _isPlaying turning false is what lets
 * the waiting PlayGameAsync return.
 */
#include "game/play/GameController.h"

// The play controller's run: start and abort, loading the puzzle, play, the result and the move to
// a linked custom puzzle. The menu and dialog states are in GameControllerMenus.cpp.

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/events/BackKeyDispatcher.h"
#include "game/foundation/core/DeviceUtilities.h"
#include "game/foundation/core/GameUtils.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/GameControllerResultHelper.h"
#include "game/play/InterstirialInPuzzleTimer.h"
#include "game/play/NullPlayScreenPort.h"
#include "game/play/PlayPorts.h"
#include "game/play/board/Board.h"
#include "game/play/board/Piece.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/pictures/CustomPuzzlePictureLoader.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/play/presentation/CameraController.h"
#include "game/play/presentation/ObjectTemplateMap.h"
#include "game/play/presentation/PieceConfetti.h"
#include "game/play/presentation/SkinFrameController.h"
#include "game/play/presentation/UITutorial.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/device/ShareController.h"

namespace Game {

using SaveData::BoardDataSaver;
using SaveData::PlayerDataSaver;

namespace {

constexpr float InPuzzleAdIntervalSec = 180.0f;
constexpr int InPuzzleAdMinMatchedPieces = 15;

// Plays the sound for a finished board or for a single match; without an AudioMap it stays silent.
void PlayFix(bool all) {
    if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot(all ? map->FixAll() : map->Fix());
}

void PlayComplete() {
    if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot(map->Complete());
}

}  // namespace

void GameController::Awake() {
    // The scene assembly hands over the shell's screens; until then (and in tests that give none)
    // the controller has no screen and every dialog reads as closed.
    if (!_screens) _screens = std::make_shared<NullPlayScreenPort>();
    // Comes after the null port is in place, because WireCallbacks calls Bind on _screens without
    // a check.
    WireCallbacks();
    BuildStateMachine();
}

// A null argument is replaced by the null port, so _screens can be used without a test afterwards.
// The callbacks are bound again because the new port has not been given any.
void GameController::SetScreens(std::shared_ptr<PlayScreenPort> screens) {
    _screens = screens ? std::move(screens) : std::make_shared<NullPlayScreenPort>();
    WireCallbacks();
}

void GameController::SetCameraController(CameraController* cameraController) {
    _cameraController = engine::Ref<CameraController>(cameraController);
    if (!cameraController) return;
    // The board gets the screen under the in-play header.
    engine::Ref<GameController> self(this);
    // The camera keeps this function and may call it later than this controller lives, so the
    // controller is looked up on each call and nullopt is given when it is gone.
    cameraController->SetPlayAreaSource([self]() -> std::optional<engine::Rect> {
        auto* c = self.Get();
        return c && c->_screens ? c->_screens->PlayArea() : std::nullopt;
    });
}

// Menu and setting buttons store one request, and a later click overwrites an earlier one that was
// not yet handled. The replay, share and orientation callbacks act at once instead. All of them
// hold a Ref rather than a bare pointer, so a screen that calls after the controller has gone does
// nothing.
void GameController::WireCallbacks() {
    engine::Ref<GameController> self(this);
    auto request = [self](MenuClickType type) {
        return [self, type] {
            if (auto* c = self.Get()) c->_menuClickType = type;
        };
    };
    PlayScreenCallbacks callbacks;
    callbacks.OnHintClick = request(MenuClickType::Hint);
    callbacks.OnSkinClick = request(MenuClickType::Skin);
    callbacks.OnSettingClick = request(MenuClickType::Setting);
    callbacks.OnSettingRestart = request(MenuClickType::Reload);
    callbacks.OnSettingGiveUp = request(MenuClickType::GiveUp);
    callbacks.OnSettingSkip = request(MenuClickType::LevelSkip);
    callbacks.OnNetworkErrorHome = request(MenuClickType::Home);
    callbacks.OnResultReplay = [self] {
        if (auto* c = self.Get()) c->OnReplay();
    };
    callbacks.OnResultStopReplay = [self] {
        if (auto* c = self.Get()) c->OnStopReplay();
    };
    auto share = [self] {
        if (auto* c = self.Get()) c->OnShare();
    };
    callbacks.OnResultShare = share;
    callbacks.OnSettingShare = share;
    callbacks.OnChangedScreenOrientation = [self](engine::ScreenOrientation orientation) {
        if (auto* c = self.Get()) c->OnChangedScreenOrientation(orientation);
    };
    _screens->Bind(std::move(callbacks));
}

// Builds a new machine with its whole state table and puts it in None. It runs at Awake and again
// after an aborted run, so the table must not depend on anything that only the first start sets
// up. InGame is the one state with a per-frame update; the others do their work in their enter
// coroutine.
void GameController::BuildStateMachine() {
    _sm = std::make_shared<Machine>(GetCancellationTokenOnDestroy());
    auto enter = [this](engine::Task<void> (GameController::*action)(engine::CancellationToken)) -> EnterAction {
        return [this, action](engine::CancellationToken ct) { return (this->*action)(ct); };
    };
    _sm->RegisterAction(State::None, nullptr, nullptr, nullptr, nullptr);
    _sm->RegisterAction(State::LoadLevel, enter(&GameController::EnterLoadLevel), nullptr, nullptr, nullptr);
    _sm->RegisterAction(
        State::InGame, enter(&GameController::EnterInGame), [this](float dt) { UpdateInGame(dt); }, nullptr, nullptr);
    _sm->RegisterAction(State::Result, enter(&GameController::EnterResult), nullptr, nullptr, nullptr);
    _sm->RegisterAction(State::Hint, enter(&GameController::EnterHint), nullptr, nullptr, nullptr);
    _sm->RegisterAction(State::ReloadConfirm, enter(&GameController::EnterReloadConfirm), nullptr, nullptr, nullptr);
    _sm->RegisterAction(State::Skin, enter(&GameController::EnterSkin), nullptr, nullptr, nullptr);
    _sm->RegisterAction(State::Setting, enter(&GameController::EnterSetting), nullptr, nullptr, nullptr);
    _sm->RegisterAction(State::NetworkError, enter(&GameController::EnterNetworkError), nullptr, nullptr, nullptr);
    _sm->RegisterAction(State::ExitConfirm, enter(&GameController::EnterExitConfirm), nullptr, nullptr, nullptr);
    _sm->RegisterAction(State::LevelSkip, enter(&GameController::EnterLevelSkip), nullptr, nullptr, nullptr);
    _sm->RegisterAction(State::TransitionCustomPuzzle, enter(&GameController::EnterTransitionCustomPuzzle), nullptr,
                        nullptr, nullptr);
    _isPlaying = false;
    _sm->ChangeState(State::None, true);
}

void GameController::Update() {
    // The local copy keeps the machine alive for the whole call, since AbortRun can replace _sm
    // with a new one.
    auto sm = _sm;
    if (sm) sm->Update(engine::Time::DeltaTime());
}

GameController::State GameController::CurrentState() const { return _sm ? _sm->State() : State::None; }
Board* GameController::CurrentBoard() const { return _board.Get(); }

bool GameController::IsTutorialLevel() const {
    return _levelInfo && _levelInfo->Level() == 1 && _levelInfo->Difficulty() == Difficulty::Normal &&
           _levelInfo->GameMode() == GameMode::Level;
}

bool GameController::HasMovedBoard() const {
    auto* board = _board.Get();
    return board && board->Moves() > 0;
}

std::optional<std::string> GameController::BoardTextureName() const {
    auto* board = _board.Get();
    if (!board) return std::nullopt;
    return board->GetTextureName();
}

// Asks for a state change unless the run has been cancelled. This keeps a coroutine that resumes
// after the end of a run from pulling the machine out of None.
void GameController::Reserve(State state) {
    if (RunToken().IsCancellationRequested()) return;
    _sm->ChangeState(state, false);
}

// Completes when isShown turns false. Cancelling ct ends the wait early, and the code after it in
// the caller is then skipped.
engine::Task<void> GameController::WaitWhileShown(std::function<bool()> isShown, engine::CancellationToken ct) {
    auto waiting = engine::WaitWhile(std::move(isShown), ct);
    co_await waiting;
}

// ---- public flow ----

engine::Task<GameController::LevelInfoPtr> GameController::PlayGameAsync(LevelInfoPtr levelInfo,
                                                                         engine::CancellationToken ct) {
    // The three checks come before any member is changed, so a refused call leaves a run in
    // progress as it was.
    if (_isPlaying) throw engine::Exception("Can not play. Game is not completed.");
    if (CurrentState() != State::None) throw engine::Exception("State is not set to None.");
    if (!levelInfo) throw engine::ArgumentNullException("levelInfo");
    _isPlaying = true;
    _leftForHome = false;
    _levelInfo = std::move(levelInfo);
    // Linked to the destroy token, so destroying the controller ends the run as well as an
    // explicit cancel does.
    _runCts = engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy());
    Screens().TopHeaderHide();
    Screens().HeaderShow();
    Screens().FrameShow();
    // _levelInfo and _runCts must be set by now, because EnterLoadLevel reads the level and the
    // run token at its start.
    _sm->ChangeState(State::LoadLevel, true);

    engine::Ref<GameController> self(this);
    bool cancelled = false;
    try {
        // The wait ends when the run finishes or when the controller is gone; the lookup below
        // tells the two apart.
        auto waiting = engine::WaitWhile(
            [self] {
                auto* c = self.Get();
                return c && c->_isPlaying;
            },
            ct);
        co_await waiting;
    } catch (const engine::OperationCanceledException&) {
        // Only noted here. The cleanup needs the controller, which has to be looked up again after
        // the wait.
        cancelled = true;
    }
    // From here on members are reached through this pointer only, as the object may have been
    // destroyed during the wait.
    auto* controller = self.Get();
    if (!controller) throw engine::OperationCanceledException();
    if (cancelled) {
        controller->AbortRun();
        throw engine::OperationCanceledException();
    }
    // Returns the member and not the argument: a move to a linked custom puzzle replaces
    // _levelInfo, so the caller learns which puzzle was really played last.
    co_return controller->_levelInfo;
}

// Ends a run whose caller cancelled. Unlike FinishPlayingGame it also drops the pending menu click
// and the custom puzzle request, and it replaces the machine instead of sending it to None.
void GameController::AbortRun() {
    // Cancelled before anything is taken down, so that waiting coroutines do not go on to use the
    // board or reserve a state.
    _runCts.Cancel();
    PlayPorts::Current().HideBanner();
    Screens().FrameHide();
    Screens().HeaderHide();
    Screens().BackgroundHide();
    if (auto* tutorial = UITutorial::Instance()) tutorial->Hide();
    TerminateBoard();
    _isPlaying = false;
    _menuClickType = MenuClickType::None;
    _bInterruptCustomPuzzle = false;
    // A fresh machine: whatever the old one had running or reserved never reaches the next run.
    if (!GetCancellationTokenOnDestroy().IsCancellationRequested()) BuildStateMachine();
}

// ---- shared operations ----

void GameController::FinishPlayingGame() {
    // Comes first for the same reason as in AbortRun: from here on Reserve refuses every request,
    // and the change to None below is made on the machine directly.
    _runCts.Cancel();
    PlayPorts::Current().HideBanner();
    Screens().FrameHide();
    Screens().HeaderHide();
    Screens().BackgroundHide();
    // A tutorial left unfinished must not point at the home screens.
    if (auto* tutorial = UITutorial::Instance()) tutorial->Hide();
    TerminateBoard();
    CustomPuzzlePictureLoader::Instance().DestroyAllCache();
    // PlayGameAsync waits for this flag, and a new run needs both the flag cleared and the state
    // None. The two are therefore set together, after the board and the screens have been dealt
    // with.
    _isPlaying = false;
    _sm->ChangeState(State::None, true);
}

// Does nothing without a board, so it can be called more than once in a run: EnterResult ends the
// board and FinishPlayingGame then finds the reference empty.
void GameController::TerminateBoard() {
    if (auto* board = _board.Get()) LevelBuilder::Terminate(board);
    _board = engine::Ref<Board>();
}

// Passes the player's own progress level, not the level on the board: a player at level 40 who
// replays level 3 passes 40. Custom and event puzzles pass no level.
engine::Task<void> GameController::ShowInterstitial(LevelInfoPtr levelInfo) {
    std::optional<int> level;
    if (levelInfo->GameMode() != GameMode::CustomPuzzle && levelInfo->GameMode() != GameMode::Event)
        level = PlayerDataSaver::Instance().Data().Level;
    auto showing = PlayPorts::Current().ShowInterstitialAsync(level);
    co_await showing;
}

// Takes 2 seconds in all: the label for 1.5, then a pause of 0.5 before the caller shows its ad.
// The port is copied so that it stays alive across the waits.
engine::Task<void> GameController::ShowShortAdLabelAsync(engine::CancellationToken ct) {
    auto screens = _screens;
    screens->ShortAdLabelShow();
    auto first = engine::Delay(1.5, ct);
    co_await first;
    screens->ShortAdLabelHide();
    auto second = engine::Delay(0.5, ct);
    co_await second;
}

// Applies the selected skins in two places: the trail on the board, if there is one, and the
// background and frame through the screens.
engine::Task<void> GameController::CreateSkinObjects() {
    auto& skin = PlayerDataSaver::Instance().Data().SkinData;
    if (auto* board = _board.Get()) board->RecreateTrailSkin();
    auto changing = _screens->ChangeSkinsAsync(skin.GetSelectedBackground(), skin.GetSelectedFrame());
    co_await changing;
}

// Builds the effect from the registered template or, without one, from the built-in fallback. The
// caller owns the returned object and has to destroy it; EnterResult does so when the result
// closes.
engine::GameObject* GameController::PlayConfettiEffect() {
    auto* effect = engine::GameObject::Create("ResultConfetti");
    auto* map = ObjectTemplateMap::Instance();
    if (map && map->ConfettiEffectTemplate())
        map->ConfettiEffectTemplate()(*effect);
    else
        ObjectTemplateMap::BuildConfettiObject(*effect);
    if (auto* camera = engine::Camera::Main()) {
        auto* view = camera->GetTransform();
        // Places the effect 19.8 units along the camera's view direction, so it appears in front
        // of the camera however that is turned. Without a main camera it stays where it was
        // created.
        effect->GetTransform()->SetPosition(view->Position() + view->Rotation() * engine::Vector3::Forward() * 19.8f);
    }
    if (auto* burst = effect->GetComponent<engine::ParticleBurst>()) burst->Play();
    return effect;
}

// ---- LoadLevel and InGame ----

engine::Task<void> GameController::EnterLoadLevel(engine::CancellationToken) {
    // The machine's own token is not used. Waits in the enter coroutines follow the run's token,
    // which FinishPlayingGame and AbortRun cancel.
    auto ct = RunToken();
    auto& player = PlayerDataSaver::Instance().Data();
    auto& services = PlayPorts::Current();
    Screens().HeaderSetup(_levelInfo->GameMode(), _levelInfo->Difficulty(), _levelInfo->Level(), player.HintNum,
                          player.GemNum, !IsTutorialLevel());
    Screens().HeaderShow();
    _headerPortrait = DeviceUtilities::IsPortrait();
    Screens().BackgroundShow();
    // Not awaited, so the skins change while the puzzle is being built.
    CreateSkinObjects().Forget();
    TerminateBoard();

    if (services.IsAbKey(AbKeys::offline5, AbKeys::offline30, AbKeys::none)) {
        // With offline5 a player at level 12 without a network is sent to the error state; with
        // offline30 the same player plays on until level 30. Without either key the network is not
        // checked here.
        int threshold = services.IsAbKey(AbKeys::offline5, AbKeys::none, AbKeys::none) ? 5 : 30;
        if (player.Level >= threshold &&
            engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) {
            Reserve(State::NetworkError);
            co_return;
        }
    }

    Screens().BackgroundShowLoadingAfterSec(0.5f);
    services.ShowBanner();
    if (auto* camera = _cameraController.Get()) camera->Setup();

    // A build that fails is not mended by a retry (a missing list, template or shipped picture):
    // it gets its own dialog, whose only way is home.
    std::string failure;
    LevelBuilder::BoardRef built;
    try {
        int mode = static_cast<int>(_levelInfo->GameMode());
        if (mode < 0 || mode > 5) throw engine::ArgumentOutOfRangeException("GameMode");
        auto building = LevelBuilder::Create(_levelInfo);
        built = co_await building;
    } catch (const engine::OperationCanceledException&) {
        // Caught ahead of the general handler, so a cancelled load is passed on and not reported
        // as a broken puzzle.
        throw;
    } catch (const std::exception& e) {
        // Only the text is kept, because C++ does not allow co_await inside a handler and the
        // dialog below has to be awaited.
        failure = e.what();
    }
    Screens().BackgroundHideLoading();
    if (ct.IsCancellationRequested()) {
        // The run ended while the board was being built. It is not in _board yet, so
        // TerminateBoard could not reach it and it has to be ended here.
        if (auto* stray = built.Get()) LevelBuilder::Terminate(stray);
        co_return;
    }
    if (!failure.empty()) {
        engine::Log::Error("The puzzle could not be built: " + failure);
        Screens().LoadErrorShow(failure);
        auto screens = _screens;
        auto waiting = WaitWhileShown([screens] { return screens->LoadErrorIsShow(); }, ct);
        co_await waiting;
        FinishPlayingGame();
        co_return;
    }
    _board = built;
    auto* board = _board.Get();
    // A build that neither threw nor gave a board is treated as a network problem, which has its
    // own state.
    if (!board) {
        Reserve(State::NetworkError);
        co_return;
    }

    // A kept position is applied before the gauge is filled, so the gauge starts with the restored
    // matches, and before the match listeners are added below.
    if (LevelBuilder::HasPlayingBoardData()) LevelBuilder::ApplyPlayingData(board, *_levelInfo);

    auto screens = _screens;
    // The idle listeners hold the screen port itself and not the controller, so they need no
    // lookup.
    board->AddIdleBeginListener([screens] { screens->HeaderPlayHintButtonAnimation(); });
    board->AddIdleEndListener([screens] { screens->HeaderStopHintButtonAnimation(); });
    Screens().HeaderSetMaxPieceNum(board->TotalMovablePieceNum());
    Screens().HeaderPlayGauge(board->CountMatchPieces());
    Screens().HeaderSetSkinNotification(Screens().SkinCanUnlockAny());
    if (IsTutorialLevel()) {
        if (auto* tutorial = UITutorial::Instance()) tutorial->Show(_tutorialStep, board);
    }
    engine::Ref<GameController> self(this);
    // Cleared first so that one move is reported once; a second listener would advance the
    // tutorial by two steps.
    board->OnPieceMoveComplete.RemoveAllListeners();
    board->OnPieceMoveComplete.AddListener([self] {
        if (auto* c = self.Get()) c->OnPieceMoveComplete();
    });
    board->OnPieceMatch.RemoveAllListeners();
    board->OnPieceMatch.AddListener([self](Piece* piece) {
        if (auto* c = self.Get()) c->OnPieceMatch(piece);
    });
    InterstirialInPuzzleTimer::ResetTimer();
    Analytics::LevelStart(*_levelInfo);
    engine::Application::SetTargetFrameRate(60);
    // Only UpdateInGame adds to this time, so the appear animation and the time spent in dialog
    // states do not count as play time.
    _elapsedPlayTime = 0.0f;
    auto appearing = board->PlayAppearAsync();
    co_await appearing;
    // The run may have ended during the animation.
    if (ct.IsCancellationRequested()) co_return;
    Reserve(State::InGame);
}

// Runs after loading and whenever play is entered again. Board input is switched on here, and an
// old click is dropped so that it cannot open a dialog at once.
engine::Task<void> GameController::EnterInGame(engine::CancellationToken) {
    if (auto* board = _board.Get()) board->SetOperationEnabled(true);
    _menuClickType = MenuClickType::None;
    return engine::CompletedTask();
}

void GameController::UpdateInGame(float dt) {
    _elapsedPlayTime += dt;
    // A window resized across its diagonal turns the header as a turning device does; the
    // camera follows the header's new size by itself.
    if (const bool portrait = DeviceUtilities::IsPortrait(); portrait != _headerPortrait) {
        _headerPortrait = portrait;
        Screens().HeaderShow(portrait);
    }
    // Once a change is under way nothing more is decided, so a later click cannot compete with it.
    // The play time and the header above are still kept up to date.
    if (_sm->IsReserved() || _sm->IsChanging()) return;
    auto* board = _board.Get();
    if (!board) return;
    // The order of the branches is the priority: a finished board comes before a custom puzzle
    // link, the link before the back key, and the back key before any button.
    if (board->IsAllMatch()) {
        Reserve(State::Result);
    } else if (_bInterruptCustomPuzzle) {
        Reserve(State::TransitionCustomPuzzle);
    } else if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !engine::BackKeyDispatcher::ConsumedThisFrame()) {
        // A press that a dialog over the board took (the leave question among them) closes only
        // that dialog; it is not a new request to leave.
        Reserve(State::ExitConfirm);
    } else if (board->IsAnyPiecesBusy()) {
        // Clicks made while pieces are moving are dropped, not kept for later, so a dialog never
        // opens by itself when they come to rest.
        _menuClickType = MenuClickType::None;
    } else {
        switch (_menuClickType) {
            case MenuClickType::Hint: Reserve(State::Hint); break;
            case MenuClickType::Skin: Reserve(State::Skin); break;
            case MenuClickType::Setting: Reserve(State::Setting); break;
            case MenuClickType::Home: Reserve(State::ExitConfirm); break;
            // These requests mean nothing while the board is in play, so they start no state
            // change. A value outside the enum throws.
            case MenuClickType::None:
            case MenuClickType::Reload:
            case MenuClickType::GiveUp:
            case MenuClickType::LevelSkip: break;
            default: throw engine::ArgumentOutOfRangeException("_menuClickType");
        }
    }
}

// Decides from its arguments alone. With the other conditions met, 15 matched pieces after 180
// seconds are enough, while 14 pieces or 179 seconds are not. A completed board never gets this
// ad, as the result brings its own.
bool GameController::InPuzzleAdDue(bool abPattern, bool interstitialReady, bool boardComplete, int matchPieceNum,
                                   float elapsedSec) {
    return abPattern && interstitialReady && !boardComplete && matchPieceNum >= InPuzzleAdMinMatchedPieces &&
           elapsedSec >= InPuzzleAdIntervalSec;
}

// A null piece only skips the confetti; the sound, the ad check and the save still happen.
void GameController::OnPieceMatch(Piece* piece) {
    if (piece) {
        auto effect = PlayerDataSaver::Instance().Data().SkinData.GetSelectedSuccessEffect();
        PieceConfetti::CreateEffectAsync(effect, piece->GetTransform()->Position() + engine::Vector3{0.0f, 1.0f, 0.0f})
            .Forget();
    }
    PlayFix(false);
    auto* board = _board.Get();
    if (!board) return;
    auto& services = PlayPorts::Current();
    bool pattern = services.IsAbPattern(AbPattern::intpzl);
    // The ad service is asked only for players in the pattern; for the others the test stops at
    // the first operand.
    bool ready = pattern && services.IsInterstitialReady(_levelInfo->Level());
    if (InPuzzleAdDue(pattern, ready, board->IsAllMatch(), board->MatchPieceNum(),
                      InterstirialInPuzzleTimer::GetElapseTime())) {
        // Reset before the ad starts and not after it, so another match during the label's 2
        // seconds cannot start a second one.
        InterstirialInPuzzleTimer::ResetTimer();
        InPuzzleAdAsync(engine::Ref<GameController>(this), RunToken()).Forget();
    }
    SaveBoardInPlay(board);
}

void GameController::SaveBoardInPlay(Board* board) {
    LevelBuilder::SavePlayingData(board, _levelInfo->GameMode(), _levelInfo->Level(), _levelInfo->Difficulty(),
                                  _levelInfo->PuzzlePackKey(), _levelInfo->EventKey());
    // Tells OnPieceMoveComplete that this move is already stored.
    _boardSavedInMove = true;
}

// Takes a Ref because it runs unattended and may outlive the controller. After each wait the
// controller is looked up again and the token checked before any member is used.
engine::Task<void> GameController::InPuzzleAdAsync(engine::Ref<GameController> self, engine::CancellationToken ct) {
    auto* c = self.Get();
    if (!c) co_return;
    // The board and the state are remembered so that input is given back only to the same board in
    // the same state. If the level was reloaded during the ad, _board is another one and is left
    // alone.
    engine::Ref<Board> board = c->_board;
    State offIn = c->CurrentState();
    if (auto* b = board.Get()) b->SetOperationEnabled(false);
    auto label = c->ShowShortAdLabelAsync(ct);
    co_await label;
    c = self.Get();
    if (!c || ct.IsCancellationRequested()) co_return;
    auto showing = c->ShowInterstitial(c->_levelInfo);
    co_await showing;
    c = self.Get();
    if (!c || ct.IsCancellationRequested()) co_return;
    // Another state may have taken input over meanwhile; only the one the ad interrupted gets it back.
    auto* b = board.Get();
    if (b && c->_board.Get() == b && c->CurrentState() == offIn && !c->_sm->IsChanging()) b->SetOperationEnabled(true);
}

void GameController::OnPieceMoveComplete() {
    auto* board = _board.Get();
    if (!board) return;
    Screens().HeaderPlayGauge(board->CountMatchPieces());
    // A move that matched nothing is kept as well, so closing or killing the game never loses
    // it; a move whose matches already saved the board is not written again.
    if (!_boardSavedInMove && _isPlaying && !RunToken().IsCancellationRequested()) SaveBoardInPlay(board);
    // Cleared at the end of every move, so the next move starts as not yet saved.
    _boardSavedInMove = false;
    if (!IsTutorialLevel()) return;
    ++_tutorialStep;
    auto* tutorial = UITutorial::Instance();
    if (!tutorial) return;
    // Tested after the step is advanced: step 2 still shows a hint, and step 3 hides the tutorial.
    if (_tutorialStep > 2)
        tutorial->Hide();
    else
        tutorial->Show(_tutorialStep, board);
}

void GameController::OnReplay() {
    // ReplayAsync uses the board without a check, so this test is its precondition. The board is
    // there for most of Result but is ended before the state is left.
    if (CurrentState() != State::Result || !_board.Get()) return;
    Screens().ResultSetReplayButton(false, true);
    ReplayAsync(engine::Ref<GameController>(this)).Forget();
}

engine::Task<void> GameController::ReplayAsync(engine::Ref<GameController> self) {
    auto* c = self.Get();
    auto screens = c->_screens;
    auto replay = c->_board.Get()->ReplayAsync();
    try {
        // However the replay ends, by itself, by OnStopReplay or by an error, the button must go
        // back to its idle look, so every exception is swallowed here.
        co_await replay;
    } catch (...) {
    }
    // Uses the copied port only, since the controller may have gone during the replay.
    screens->ResultSetReplayButton(true, false);
}

// Resets the button at once instead of waiting for the replay to wind down; ReplayAsync sets the
// same values again when it ends.
void GameController::OnStopReplay() {
    auto* board = _board.Get();
    if (CurrentState() != State::Result || !board) return;
    Screens().ResultSetReplayButton(true, false);
    board->CancelReplay();
}

void GameController::OnShare() {
    auto* share = ShareController::Instance();
    if (!share) return;
    engine::Ref<CameraController> cameraController = _cameraController;
    // Prefers the camera beside the assigned controller and falls back to the registered puzzle
    // camera.
    engine::Camera* camera = cameraController.Get() ? cameraController.Get()->GetComponent<engine::Camera>() : nullptr;
    if (!camera) camera = CameraController::MainCamera();
    // The logo belongs in the shared picture, the result confetti does not.
    auto onStart = [cameraController, screens = _screens] {
        if (screens) screens->CaptureLogoShow();
        if (auto* c = cameraController.Get()) {
            c->AddCullingMask(GameUtils::NameToLayer("Capture"));
            c->RemoveCullingMask(GameUtils::NameToLayer("ResultConfetti"));
        }
    };
    // Undoes onStart step by step. The culling mask is not stored anywhere, so a layer changed in
    // one function must be changed back in the other.
    auto onEnd = [cameraController, screens = _screens] {
        if (screens) screens->CaptureLogoHide();
        if (auto* c = cameraController.Get()) {
            c->RemoveCullingMask(GameUtils::NameToLayer("Capture"));
            c->AddCullingMask(GameUtils::NameToLayer("ResultConfetti"));
        }
    };
    std::string text = LocalizationManager::Instance().Get("SHARE_MESSAGE") + " #Quorbin\n";
    share->Share(camera, onStart, onEnd, text, PlayPorts::Current().ShareUrl());
}

void GameController::OnChangedScreenOrientation(engine::ScreenOrientation orientation) {
    if (!_board.Get()) return;
    bool portrait = DeviceUtilities::IsPortrait(orientation);
    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    float longSide = std::max(w, h), shortSide = std::min(w, h);
    // The ratio is built from the longer and shorter side, so it fits the new orientation even if
    // width and height have not swapped yet. A 1080 x 1920 screen gives 1.78 in portrait and 0.56
    // in landscape, whichever way round it is reported.
    float aspect = portrait ? longSide / shortSide : shortSide / longSide;
    // The header first: the board is fitted under the layout now in view.
    Screens().HeaderShow(portrait);
    _headerPortrait = portrait;
    if (auto* camera = _cameraController.Get()) camera->Setup(aspect);
}

// ---- Result ----

engine::Task<void> GameController::EnterResult(engine::CancellationToken) {
    auto ct = RunToken();
    if (auto* board = _board.Get()) board->SetOperationEnabled(false);
    // Held separately so that the rest of this state speaks of the level just finished.
    LevelInfoPtr played = _levelInfo;
    if (played->Level() == LevelBuilder::GetLevelNum()) Analytics::MaxLevelComplete(played->Level());
    if (IsTutorialLevel()) Analytics::TutorialComplete();
    PlayFix(true);
    auto first = engine::Delay(1.0, ct);
    co_await first;
    Screens().HeaderHide();

    auto outcome = GameControllerResultHelper::Complete(*played, _elapsedPlayTime);

    auto& services = PlayPorts::Current();
    // Read once and used twice, so the ad comes either before the result or after it and never in
    // both places.
    bool beforeResult = services.IsAbKey(AbKeys::intbfrslt, AbKeys::none, AbKeys::none);
    if (beforeResult) {
        auto ad = ShowInterstitial(played);
        co_await ad;
    }
    PlayComplete();
    // Held by Ref, so the effect is destroyed below only if it still exists by then.
    engine::Ref<engine::GameObject> confetti(PlayConfettiEffect());
    Screens().ResultShow(played->Level(), outcome.OwnGem, outcome.RewardGem, outcome.OwnStar, outcome.RewardStar,
                         DeviceUtilities::IsPortrait());
    if (OnShowResult) OnShowResult(played);

    // The review dialog is tied to one level number set remotely, and only in Normal difficulty of
    // the ordinary level mode.
    if (services.GetRemoteValueInt(RemoteConfigKey::review_lv) == played->Level() &&
        played->Difficulty() == Difficulty::Normal && played->GameMode() == GameMode::Level) {
        auto delay = engine::Delay(0.5, ct);
        co_await delay;
        services.ShowReviewDialog();
        Analytics::ProductReview();
    }
    auto screens = _screens;
    if (outcome.EventAchieved) {
        auto delay = engine::Delay(0.5, ct);
        co_await delay;
        screens->EventAchievementShow(played->EventKey(), played->Difficulty());
        auto achievement = WaitWhileShown([screens] { return screens->EventAchievementIsShow(); }, ct);
        co_await achievement;
    }
    engine::Ref<GameController> self(this);
    // Ends when the player closes the result, when a custom puzzle link comes in while it is still
    // open, or when the controller is gone.
    auto result = WaitWhileShown(
        [screens, self] {
            auto* c = self.Get();
            return c && screens->ResultIsShow() && !c->_bInterruptCustomPuzzle;
        },
        ct);
    co_await result;
    if (services.IsAbKey(AbKeys::picrating, AbKeys::none, AbKeys::none))
        Analytics::PictureRating(*played, screens->ResultPictureRating());
    if (auto* effect = confetti.Get()) engine::Object::Destroy(effect);
    if (!beforeResult) {
        auto ad = ShowInterstitial(played);
        co_await ad;
        auto dialog = WaitWhileShown([screens] { return screens->MessageDialogIsShow(); }, ct);
        co_await dialog;
    }
    // The board is kept until now because the replay button on the result screen needs it.
    TerminateBoard();
    if (_bInterruptCustomPuzzle) {
        // The link can end the wait with the result still on screen, so it is hidden here before
        // the next puzzle loads.
        Screens().ResultHide();
        Reserve(State::TransitionCustomPuzzle);
    } else {
        FinishPlayingGame();
    }
}

// ---- custom puzzle from an app link ----

engine::Task<void> GameController::EnterTransitionCustomPuzzle(engine::CancellationToken) {
    auto ct = RunToken();
    // Cleared at once; if it stayed set, UpdateInGame would leave the new puzzle again as soon as
    // it started.
    _bInterruptCustomPuzzle = false;
    std::string fileName = CustomPuzzleTextureFileUtility::GetTextureNameFromDeepLink(
                               PlayPorts::Current().DeeplinkURL().value_or(std::string())) +
                           ".jpg";
    LevelInfoPtr next = LevelInfo::CustomPuzzle(Difficulty::Normal, false, false, fileName);
    // The kept position belongs to the puzzle being left, and EnterLoadLevel applies any playing
    // data it finds.
    BoardDataSaver::Instance().Delete();
    auto delay = engine::Delay(0.5, ct);
    co_await delay;
    auto ad = ShowInterstitial(next);
    co_await ad;
    if (ct.IsCancellationRequested()) co_return;
    // Replaced only after the ad and the cancel check, so a run cancelled before this point still
    // names the old puzzle. _isPlaying stays true throughout, so PlayGameAsync keeps waiting and
    // the new puzzle counts as the same run.
    _levelInfo = next;
    Reserve(State::LoadLevel);
}

}  // namespace Game
