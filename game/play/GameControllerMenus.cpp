#include "game/play/GameController.h"

// The play controller's menu and dialog states: hint, skin, setting, reload, level skip, the exit
// confirmation and the network error. Each comes from InGame and hands back to it, to LoadLevel,
// to the custom puzzle or out of the run. The run's flow (load, play, result) is in
// GameController.cpp.

#include <exception>
#include <string>

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/PlayPorts.h"
#include "game/play/board/Board.h"
#include "game/services/analytics/Analytics.h"

namespace Game {

using SaveData::BoardDataSaver;
using SaveData::PlayerDataSaver;

engine::Task<bool> GameController::RunHint(engine::CancellationToken ct) {
    engine::Ref<Board> boardRef = _board;
    auto* board = boardRef.Get();
    // A hint needs a still board with something left to place; checked before anything is paid.
    if (!board || board->IsAllMatch()) co_return false;
    auto still = engine::WaitWhile(
        [boardRef] {
            auto* b = boardRef.Get();
            return b && b->IsAnyPiecesBusy();
        },
        ct);
    co_await still;
    if (!boardRef.Get() || boardRef.Get()->IsAllMatch()) co_return false;

    auto& playerSaver = PlayerDataSaver::Instance();
    auto& player = playerSaver.Data();
    auto screens = _screens;
    if (player.HintNum > 0) {
        auto hint = boardRef.Get()->ExecuteHintAsync(boardRef);
        co_await hint;
        player.HintNum -= 1;
        playerSaver.Save();
        screens->HeaderSetHintNum(player.HintNum, player.GemNum);
        Analytics::UseHint("item");
    } else if (player.GemNum < Global::HintNeedGemCount) {
        auto reward = PlayPorts::Current().ShowRewardAsync(player.Level, "Hint");
        bool rewarded = co_await reward;
        if (!rewarded || !boardRef.Get()) co_return false;
        auto hint = boardRef.Get()->ExecuteHintAsync(boardRef);
        co_await hint;
        Analytics::UseHint("reward");
    } else {
        // Paid once the hint has been given, so a hint that cannot run costs nothing.
        auto hint = boardRef.Get()->ExecuteHintAsync(boardRef);
        co_await hint;
        player.GemNum -= Global::HintNeedGemCount;
        screens->HeaderSetGemNum(player.GemNum, true);
        playerSaver.Save();
        screens->HeaderSetHintNum(player.HintNum, player.GemNum);
        Analytics::UsedGemsFromHint();
        Analytics::UseHint("gem");
    }
    co_return true;
}

engine::Task<void> GameController::EnterHint(engine::CancellationToken) {
    auto ct = RunToken();
    if (auto* board = _board.Get()) board->SetOperationEnabled(false);
    try {
        auto hint = RunHint(ct);
        co_await hint;
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Hint failed: ") + e.what());
    }
    Reserve(State::InGame);
}

engine::Task<void> GameController::EnterSkin(engine::CancellationToken) {
    auto ct = RunToken();
    auto screens = _screens;
    screens->SkinShow(true);
    engine::Ref<GameController> self(this);
    auto waiting = WaitWhileShown(
        [screens, self] {
            auto* c = self.Get();
            return c && screens->SkinIsShow() && !c->_bInterruptCustomPuzzle;
        },
        ct);
    co_await waiting;
    auto skins = CreateSkinObjects();
    co_await skins;
    screens->HeaderSetSkinNotification(screens->SkinCanUnlockAny());
    // The skin screen spends and earns gems: the header shows what is left.
    screens->HeaderSetGemNum(PlayerDataSaver::Instance().Data().GemNum, false);
    if (_bInterruptCustomPuzzle) {
        screens->SkinHide();
        Reserve(State::TransitionCustomPuzzle);
    } else {
        Reserve(State::InGame);
    }
}

engine::Task<void> GameController::EnterSetting(engine::CancellationToken) {
    auto ct = RunToken();
    _menuClickType = MenuClickType::None;
    bool canSkip =
        _levelInfo->GameMode() == GameMode::Level && _levelInfo->Level() == PlayerDataSaver::Instance().Data().Level;
    auto screens = _screens;
    screens->SettingShow(false, canSkip);
    engine::Ref<GameController> self(this);
    auto waiting = WaitWhileShown(
        [screens, self] {
            auto* c = self.Get();
            return c && screens->SettingIsShow() && !c->_bInterruptCustomPuzzle;
        },
        ct);
    co_await waiting;
    if (_bInterruptCustomPuzzle) {
        screens->SettingHide();
        Reserve(State::TransitionCustomPuzzle);
        co_return;
    }
    switch (_menuClickType) {
        case MenuClickType::Reload: Reserve(State::ReloadConfirm); break;
        case MenuClickType::LevelSkip: Reserve(State::LevelSkip); break;
        case MenuClickType::GiveUp: Reserve(State::ExitConfirm); break;
        default: Reserve(State::InGame); break;
    }
}

engine::Task<void> GameController::ReloadSteps(engine::CancellationToken ct) {
    BoardDataSaver::Instance().Delete();
    Analytics::LevelReload();
    auto delay = engine::Delay(0.5, ct);
    co_await delay;
    auto ad = ShowInterstitial(_levelInfo);
    co_await ad;
    if (ct.IsCancellationRequested()) co_return;
    Reserve(State::LoadLevel);
}

void GameController::CloseConfirmation() {
    Reserve(_bInterruptCustomPuzzle ? State::TransitionCustomPuzzle : State::InGame);
}

engine::Task<void> GameController::EnterReloadConfirm(engine::CancellationToken) {
    auto ct = RunToken();
    if (!HasMovedBoard()) {
        auto steps = ReloadSteps(ct);
        co_await steps;
        co_return;
    }
    engine::Ref<GameController> self(this);
    auto& text = LocalizationManager::Instance();
    Screens().ShowRedButtonDialog(
        text.Get("RETRY_DIALOG_TITLE"), text.Get("RETRY_DIALOG_MESSAGE"),
        [self, ct] {
            if (auto* c = self.Get()) c->ReloadSteps(ct).Forget();
        },
        text.Get("RETRY_DIALOG_BUTTON"),
        [self] {
            if (auto* c = self.Get()) c->CloseConfirmation();
        });
}

void GameController::QuitSteps() {
    BoardDataSaver::Instance().Delete();
    Analytics::LevelExit();
    FinishPlayingGame();
}

engine::Task<void> GameController::EnterExitConfirm(engine::CancellationToken) {
    bool confirm = HasMovedBoard() || _sm->PrevState() == State::InGame;
    if (!confirm) {
        QuitSteps();
        return engine::CompletedTask();
    }
    engine::Ref<GameController> self(this);
    auto& text = LocalizationManager::Instance();
    // Its own words: this leaves the puzzle, while the top page's quit closes the game.
    Screens().ShowRedButtonDialog(
        text.Get("EXIT_TITLE"), text.Get("EXIT_PUZZLE_MESSAGE"),
        [self] {
            if (auto* c = self.Get()) c->QuitSteps();
        },
        text.Get("EXIT_PUZZLE_BUTTON"),
        [self] {
            if (auto* c = self.Get()) c->CloseConfirmation();
        });
    return engine::CompletedTask();
}

engine::Task<void> GameController::EnterLevelSkip(engine::CancellationToken) {
    auto ct = RunToken();
    int curLevel = _levelInfo->Level();
    auto reward = PlayPorts::Current().ShowRewardAsync(curLevel, "Skip");
    bool rewarded = co_await reward;
    if (ct.IsCancellationRequested()) co_return;
    if (!rewarded) {
        Reserve(State::InGame);
        co_return;
    }
    auto& saver = PlayerDataSaver::Instance();
    saver.Data().Level += 1;
    saver.Save();
    Analytics::LevelSkip(curLevel);
    BoardDataSaver::Instance().Delete();
    _levelInfo = LevelInfo::LevelMode(saver.Data().Level, _levelInfo->Difficulty(), _levelInfo->IsGrayscaleMode(),
                                      _levelInfo->IsRotationMode(), _levelInfo->CustomBoardTemplateName());
    Reserve(State::LoadLevel);
}

engine::Task<void> GameController::EnterNetworkError(engine::CancellationToken) {
    auto ct = RunToken();
    _menuClickType = MenuClickType::None;
    auto delay = engine::Delay(1.0, ct);
    co_await delay;
    auto screens = _screens;
    screens->NetworkErrorShow();
    auto waiting = WaitWhileShown([screens] { return screens->NetworkErrorIsShow(); }, ct);
    co_await waiting;
    if (_menuClickType == MenuClickType::Home) {
        _leftForHome = true;
        FinishPlayingGame();
    } else
        Reserve(State::LoadLevel);
}

}  // namespace Game
