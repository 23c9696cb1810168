/*
 * Runs the home controller's Event state as an enter and exit pair of coroutines. Entering shows
 * the level list for the event key in the controller's context, waits for the player's choice and
 * turns it into the next state; exiting hides the list.
 */
#include "game/features/events/EventHomePage.h"

#include "engine/async/FrameWaits.h"
#include "game/features/events/UIEventLevelList.h"
#include "game/shell/headers/UITopFooter.h"

namespace Game {

namespace {

engine::Task<void> EnterEventAsync(HomeController::Self self, engine::CancellationToken ct) {
    auto* home = self.Get();
    auto* page = UIEventLevelList::Instance();
    if (!home) co_return;
    if (!page) {
        home->UnhandledResult("the Event screen is not in this scene");
        co_return;
    }
    if (auto* footer = UITopFooter::Instance()) footer->HideImmediate();
    page->Show(home->CurrentContext().SelectedEventKeyForLevelList);
    // Looks the list up on each check and also stops waiting when it is gone, so a destroyed list
    // cannot keep this coroutine waiting.
    auto waiting = engine::WaitWhile(
        [] {
            auto* p = UIEventLevelList::Instance();
            return p && p->Result() == UIEventLevelList::ResultType::None;
        },
        ct);
    co_await waiting;
    home = self.Get();
    page = UIEventLevelList::Instance();
    if (ct.IsCancellationRequested() || !home || !page) co_return;
    switch (page->Result()) {
        case UIEventLevelList::ResultType::SelectLevel:
            // The list is not hidden here, unlike on Back; ExitEventAsync does that.
            home->ChangeStateToPlayingGame(
                LevelInfo::Event(page->SelectedLevel(), page->SelectedDifficulty(), page->EventKey()));
            co_return;
        case UIEventLevelList::ResultType::Back:
            page->Hide();
            home->ChangeStateToMyPuzzle();
            co_return;
        case UIEventLevelList::ResultType::None: break;
    }
    // Reached when the result is still None, so the controller hears of it rather than staying
    // silently in this state.
    home->UnhandledResult("UIEventLevelList");
}

engine::Task<void> ExitEventAsync(HomeController::Self, engine::CancellationToken) {
    if (auto* page = UIEventLevelList::Instance()) page->Hide();
    co_return;
}

}  // namespace

HomeController::StatePage EventHomePage::Page() { return {&EnterEventAsync, &ExitEventAsync}; }

}  // namespace Game
