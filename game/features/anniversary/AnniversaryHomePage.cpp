/*
 * Runs the home screen's anniversary state as a pair of coroutines. Entering prepares the record,
 * shows the page and waits until the page holds a result, then turns that result into the next
 * home state; leaving hides the page. The page only records what was chosen, and the state change
 * is made here.
 */
#include "game/features/anniversary/AnniversaryHomePage.h"

#include "engine/async/FrameWaits.h"
#include "game/features/anniversary/AnniversaryBonuses.h"
#include "game/features/anniversary/UIAnniversary.h"
#include "game/foundation/catalogue/AnniversaryLevelBonus.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/shell/headers/UITopFooter.h"

namespace Game {

namespace {

engine::Task<void> EnterAnniversaryAsync(HomeController::Self self, engine::CancellationToken ct) {
    auto* home = self.Get();
    auto* page = UIAnniversary::Instance();
    if (!home) co_return;
    if (!page) {
        home->UnhandledResult("the Anniversary screen is not in this scene");
        co_return;
    }
    if (auto* footer = UITopFooter::Instance()) footer->HideImmediate();
    // The order matters: the record must belong to this edition before counting starts and before
    // Show draws the gauges from it.
    AnniversaryEvent::EnsureCurrentEdition();
    AnniversaryLevelBonus::StartCounting();
    page->Show();
    auto waiting = engine::WaitWhile(
        [] {
            // The page is looked up again on each check, so its disappearance ends the wait
            // instead of leaving a stale pointer in use.
            auto* p = UIAnniversary::Instance();
            return p && p->Result() == UIAnniversary::ResultType::None;
        },
        ct);
    co_await waiting;
    // Objects may have been destroyed during the wait, so both pointers are fetched again before
    // use.
    home = self.Get();
    page = UIAnniversary::Instance();
    if (ct.IsCancellationRequested() || !home || !page) co_return;
    switch (page->Result()) {
        case UIAnniversary::ResultType::PlayLevel:
            // Hide leaves the result and the target level untouched, so they can still be read on
            // the next line.
            page->Hide();
            home->ChangeStateToPlayingGame(
                LevelInfo::LevelMode(page->TargetLevel(), page->TargetLevelDifficulty(), false, false, std::nullopt));
            co_return;
        case UIAnniversary::ResultType::PlayLimitedLevel:
            page->Hide();
            home->ChangeStateToPlayingGame(
                LevelInfo::AnniversaryLimitedMode(SaveData::AnniversaryDataSaver::Instance().Data().LimitedLevel));
            co_return;
        case UIAnniversary::ResultType::Close:
            page->Hide();
            home->ChangeStateToTop();
            co_return;
        case UIAnniversary::ResultType::None: break;
    }
    // Each named result returns from within the switch, so only None, or a new value without a
    // case, gets here.
    home->UnhandledResult("UIAnniversary");
}

engine::Task<void> ExitAnniversaryAsync(HomeController::Self, engine::CancellationToken) {
    if (auto* page = UIAnniversary::Instance()) page->Hide();
    co_return;
}

}  // namespace

HomeController::StatePage AnniversaryHomePage::Page() { return {&EnterAnniversaryAsync, &ExitAnniversaryAsync}; }

}  // namespace Game
