/*
 * Links the skin screen to the home state machine. Wire registers the enter and exit coroutines as
 * the Skin state and supplies the badge test. Entering shows the screen without a close button,
 * then waits for a tab click or a result from the screen, and whichever comes first decides the
 * next state.
 */
#include "game/features/skin/SkinHomePage.h"

#include "game/features/skin/UISkin.h"
#include "game/shell/headers/UITopFooter.h"

namespace Game {

HomeController::StatePage SkinHomePage::Page() { return {&SkinHomePage::EnterAsync, &SkinHomePage::ExitAsync}; }

std::function<bool()> SkinHomePage::Badge() {
    return [] { return UISkin::CanUnlockAny(); };
}

void SkinHomePage::Wire(HomeController& home) {
    home.SetStatePage(HomeController::State::Skin, Page());
    home.SetSkinBadge(Badge());
    if (auto* skin = UISkin::Instance()) {
        HomeController::Self homeRef(&home);
        // The callback keeps a Ref rather than the pointer, so a pick that ends after the home
        // controller is gone does nothing.
        skin->OnRandomEndCallback = [homeRef] {
            if (auto* h = homeRef.Get()) h->RefreshFooterBadges();
        };
    }
}

engine::Task<void> SkinHomePage::EnterAsync(HomeController::Self self, engine::CancellationToken ct) {
    auto* home = self.Get();
    auto* skin = UISkin::Instance();
    if (!home) co_return;
    if (!skin) {
        home->UnhandledResult("the skin screen is not in this scene");
        co_return;
    }
    if (auto* footer = UITopFooter::Instance()) {
        footer->TurnOnSkinToggle();
        if (!footer->IsShow()) footer->Show();
    }
    skin->Show(false);
    auto race = HomeController::RaceTabAgainstPageAsync(
        self,
        [] {
            // A missing screen ends the wait too, and the code below then reports an unhandled
            // result.
            auto* page = UISkin::Instance();
            return !page || page->Result() != UISkin::ResultType::None;
        },
        ct);
    auto [clicked, click] = co_await race;
    // Either object may have been destroyed during the wait, so both are fetched again.
    home = self.Get();
    skin = UISkin::Instance();
    if (ct.IsCancellationRequested() || !home) co_return;
    if (clicked) {
        if (skin) skin->Hide();
        home->ChangeStateFromMenuButton(click);
        co_return;
    }
    if (skin && skin->Result() == UISkin::ResultType::Back) {
        skin->Hide();
        home->ChangeStateToTop();
        co_return;
    }
    home->UnhandledResult("UISkin");
}

engine::Task<void> SkinHomePage::ExitAsync(HomeController::Self, engine::CancellationToken) {
    if (auto* skin = UISkin::Instance()) skin->Hide();
    co_return;
}

}  // namespace Game
