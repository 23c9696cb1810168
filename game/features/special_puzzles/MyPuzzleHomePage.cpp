/*
 * Runs the special puzzles tab as one state of the home screens. EnterAsync shows the page, waits
 * until either a tab is tapped or the page has a result, then hides the page and asks the
 * HomeController for the next state. ExitAsync hides it again, covering the ways out of EnterAsync
 * that do not.
 */
#include "game/features/special_puzzles/MyPuzzleHomePage.h"

#include "game/features/special_puzzles/UITopMyPuzzle.h"
#include "game/shell/headers/UITopFooter.h"

namespace Game {

HomeController::StatePage MyPuzzleHomePage::Page() {
    return {&MyPuzzleHomePage::EnterAsync, &MyPuzzleHomePage::ExitAsync};
}

engine::Task<void> MyPuzzleHomePage::EnterAsync(HomeController::Self self, engine::CancellationToken ct) {
    auto* home = self.Get();
    auto* page = UITopMyPuzzle::Instance();
    if (!home) co_return;
    if (!page) {
        home->UnhandledResult("the special puzzles page is not in this scene");
        co_return;
    }
    if (auto* footer = UITopFooter::Instance()) {
        footer->TurnOnMyPuzzleToggle();
        if (!footer->IsShow()) footer->Show();
    }
    page->Show();
    auto race = HomeController::RaceTabAgainstPageAsync(
        self,
        [] {
            auto* shown = UITopMyPuzzle::Instance();
            // A page that has gone also ends the race; otherwise the wait would go on for a result
            // that can no longer come.
            return !shown || shown->Result() != UITopMyPuzzle::ResultType::None;
        },
        ct);
    auto [clicked, click] = co_await race;
    // Both pointers were taken before the wait and may be stale, so they are looked up again.
    home = self.Get();
    page = UITopMyPuzzle::Instance();
    if (ct.IsCancellationRequested() || !home || !page) co_return;
    // A tapped tab wins over a page result if both are there.
    if (clicked) {
        page->Hide();
        home->ChangeStateFromMenuButton(click);
        co_return;
    }
    using R = UITopMyPuzzle::ResultType;
    switch (page->Result()) {
        case R::SelectLevel:
            page->Hide();
            home->ChangeStateToMyPuzzleLevelList(page->SelectedPuzzlePackKey());
            co_return;
        case R::SelectCustomPuzzle:
            page->Hide();
            home->ChangeStateToCustomPuzzle(std::nullopt);
            co_return;
        case R::Back:
            page->Hide();
            home->ChangeStateToTop();
            co_return;
        case R::SelectEvent:
            page->Hide();
            home->ChangeStateToEvent(page->SelectedEventKey());
            co_return;
        case R::Achievement:
            page->Hide();
            home->ChangeStateToAchievement();
            co_return;
        case R::None: break;
    }
    // Reached when the race ended without a tab tap and the result is still None, or has a value
    // the switch does not know.
    home->UnhandledResult("UITopMyPuzzle");
}

engine::Task<void> MyPuzzleHomePage::ExitAsync(HomeController::Self, engine::CancellationToken) {
    if (auto* page = UITopMyPuzzle::Instance()) page->Hide();
    co_return;
}

}  // namespace Game
