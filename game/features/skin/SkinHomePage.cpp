#include "game/features/skin/SkinHomePage.h"

#include "engine/async/FrameWaits.h"
#include "game/features/skin/UISkin.h"
#include "game/foundation/core/TaskRaceHelper.h"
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
    using Click = HomeController::FooterMenuClickType;
    auto race = TaskRaceHelper::WhenAnyWithCancellation(
        TaskFunc<Click>([self](engine::CancellationToken token) -> engine::Task<Click> {
            if (auto* h = self.Get()) return h->WaitFooterMenuButtonClickAsync(token);
            return engine::Task<Click>::FromResult(Click::None);
        }),
        TaskFunc<void>([](engine::CancellationToken token) {
            return engine::WaitWhile(
                [] {
                    auto* page = UISkin::Instance();
                    return page && page->Result() == UISkin::ResultType::None;
                },
                token);
        }),
        ct);
    auto [clicked, click] = co_await race;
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
