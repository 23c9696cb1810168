/*
 * Runs the achievements page as a state of the home controller: entering shows the page and waits
 * for its result, and Back leads to the puzzles state.
 */
#include "game/features/achievements/AchievementHomePage.h"

#include "engine/async/FrameWaits.h"
#include "game/features/achievements/UIAchievement.h"
#include "game/shell/headers/UITopFooter.h"

namespace Game {

namespace {

engine::Task<void> EnterAchievementAsync(HomeController::Self self, engine::CancellationToken ct) {
    auto* home = self.Get();
    auto* page = UIAchievement::Instance();
    if (!home) co_return;
    if (!page) {
        home->UnhandledResult("the Achievement screen is not in this scene");
        co_return;
    }
    if (auto* footer = UITopFooter::Instance()) footer->HideImmediate();
    // Show also resets the result to None. It has to come before the wait, or the Back left from
    // the last visit would end it at once.
    page->Show();
    auto waiting = engine::WaitWhile(
        [] {
            auto* p = UIAchievement::Instance();
            return p && p->Result() == UIAchievement::ResultType::None;
        },
        ct);
    co_await waiting;
    // Both are looked up again because either may have gone during the wait; a vanished page also
    // ends it.
    home = self.Get();
    page = UIAchievement::Instance();
    if (ct.IsCancellationRequested() || !home || !page) co_return;
    if (page->Result() == UIAchievement::ResultType::Back) {
        page->Hide();
        home->ChangeStateToMyPuzzle();
        co_return;
    }
    home->UnhandledResult("UIAchievement");
}

engine::Task<void> ExitAchievementAsync(HomeController::Self, engine::CancellationToken) {
    if (auto* page = UIAchievement::Instance()) page->Hide();
    co_return;
}

}  // namespace

HomeController::StatePage AchievementHomePage::Page() { return {&EnterAchievementAsync, &ExitAchievementAsync}; }

}  // namespace Game
