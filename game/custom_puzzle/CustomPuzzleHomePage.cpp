/*
 * Runs the custom puzzle screen as one state of the home controller: enter shows the screen, waits
 * for its result and turns that result into the next state, and exit hides it. The screen and the
 * controller are looked up again after the wait, because either may have gone while the coroutine
 * was suspended.
 */
#include "game/custom_puzzle/CustomPuzzleHomePage.h"

#include "engine/async/FrameWaits.h"
#include "game/custom_puzzle/UICustomPuzzle.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/shell/headers/UITopFooter.h"

namespace Game {

namespace {

engine::Task<void> EnterAsync(HomeController::Self self, engine::CancellationToken ct) {
    auto* home = self.Get();
    auto* page = UICustomPuzzle::Instance();
    if (!home) co_return;
    if (!page) {
        home->UnhandledResult("UICustomPuzzle (not in the scene)");
        co_return;
    }
    if (auto* footer = UITopFooter::Instance()) footer->HideImmediate();
    page->Show(home->CurrentContext().CustomPuzzleFocusContentFileName);
    // The wait relies on Result being None once Show has returned; a result left from an earlier
    // visit would end it at once. It also ends when the screen is gone.
    auto waiting = engine::WaitWhile(
        [] {
            auto* p = UICustomPuzzle::Instance();
            return p && p->Result() == UICustomPuzzle::ResultType::None;
        },
        ct);
    co_await waiting;
    home = self.Get();
    page = UICustomPuzzle::Instance();
    if (ct.IsCancellationRequested() || !home || !page) co_return;
    switch (page->Result()) {
        case UICustomPuzzle::ResultType::Back:
            page->Hide();
            home->ChangeStateToMyPuzzle();
            co_return;
        case UICustomPuzzle::ResultType::Play:
            page->Hide();
            // The choices are read after Hide, so Hide must leave them in place.
            home->ChangeStateToPlayingGame(LevelInfo::CustomPuzzle(page->SelectedDifficulty(), page->IsGrayScaleMode(),
                                                                   page->IsRotationMode(),
                                                                   page->SelectedBoardTextureFileName()));
            co_return;
        case UICustomPuzzle::ResultType::None: break;
    }
    home->UnhandledResult("UICustomPuzzle");
}

// After Back or Play the screen is already hidden, so Hide must bear a second call.
engine::Task<void> ExitAsync(HomeController::Self, engine::CancellationToken) {
    if (auto* page = UICustomPuzzle::Instance()) page->Hide();
    co_return;
}

}  // namespace

HomeController::StatePage CustomPuzzleHomePage::Page() {
    return {[](HomeController::Self self, engine::CancellationToken ct) { return EnterAsync(self, ct); },
            [](HomeController::Self self, engine::CancellationToken ct) { return ExitAsync(self, ct); }};
}

}  // namespace Game
