/*
 * Runs the daily challenge as one state of the home controller. Entering shows the calendar
 * screen, then the notification prompt, then races the tab bar against the page's own result and
 * turns the winner into the next state. The coroutines fetch the controller again after each
 * await, because it or the state may be gone by then. Wire ties the state, the badge, the reminder
 * and the screen's playing test to their callbacks.
 */
#include "game/features/daily_challenge/DailyChallengeHomePage.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "game/features/daily_challenge/DailyChallenge.h"
#include "game/features/daily_challenge/UIDailyChallenge.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/PlayPorts.h"
#include "game/shell/headers/UITopFooter.h"

namespace Game {

namespace {

const SaveData::PlayerData& Player() { return SaveData::PlayerDataSaver::Instance().Data(); }

engine::Task<void> EnterAsync(HomeController::Self self, engine::CancellationToken ct) {
    auto* home = self.Get();
    auto* screen = UIDailyChallenge::Instance();
    if (!home) co_return;
    if (!screen) {
        home->UnhandledResult("the DailyChallenge screen is not in this scene");
        co_return;
    }
    // Copied before the first await, so the prompt below gets the value this entry began with,
    // even if the controller's context changes while the calendar shows.
    const bool fromPlayingGame = home->CurrentContext().FromPlayingGameForDailyChallenge;
    if (auto* footer = UITopFooter::Instance()) {
        footer->TurnOnDailyChallengeToggle();
        if (!footer->IsShow()) footer->Show();
    }
    DailyChallenge::ClearNotificationBadge();
    // Read before the show, which moves the checked day on.
    const bool gained = Player().DailyChallengeLevel == Player().DailyChallengeCheckedDay + 1;
    auto showing = screen->Show(ct);
    co_await showing;
    home = self.Get();
    // A change of state while the calendar showed (a link, say) hid the page; this state is over.
    if (!home || ct.IsCancellationRequested() || home->CurrentState() != HomeController::State::DailyChallenge)
        co_return;
    auto prompting = home->ShowDailyNotificationSetting(gained, fromPlayingGame, ct);
    co_await prompting;
    home = self.Get();
    if (!home || ct.IsCancellationRequested()) co_return;

    // The predicate also turns true when the screen is gone, so the race does not go on waiting
    // for a page that can no longer answer; the null check after it then ends the state.
    auto race = HomeController::RaceTabAgainstPageAsync(
        self,
        [] {
            auto* page = UIDailyChallenge::Instance();
            return !page || page->Result() != UIDailyChallenge::ResultType::None;
        },
        ct);
    auto [clicked, click] = co_await race;
    home = self.Get();
    screen = UIDailyChallenge::Instance();
    if (ct.IsCancellationRequested() || !home || !screen) co_return;
    if (clicked) {
        screen->Hide();
        home->ChangeStateFromMenuButton(click);
        co_return;
    }
    switch (screen->Result()) {
        case UIDailyChallenge::ResultType::Play:
            screen->Hide();
            // The page and its picture go before the puzzle comes.
            screen->DestroyCalendar();
            home->ChangeStateToPlayingGame(LevelInfo::DailyChallengeMode(Player().DailyChallengeLevel));
            co_return;
        case UIDailyChallenge::ResultType::Back:
            screen->Hide();
            home->ChangeStateToTop();
            co_return;
        // Reached when the race ended with neither a tab tap nor a result; it falls through to the
        // report below.
        case UIDailyChallenge::ResultType::None: break;
    }
    home->UnhandledResult("UIDailyChallenge");
}

// Covers a state left by another route than EnterAsync's own branches. After those branches the
// screen is hidden a second time, which finds no show source left to cancel.
engine::Task<void> ExitAsync(HomeController::Self, engine::CancellationToken) {
    if (auto* screen = UIDailyChallenge::Instance()) screen->Hide();
    co_return;
}

}  // namespace

bool DailyChallengeHomePage::CanPlayOrFalse() {
    try {
        return DailyChallenge::CanPlay();
    } catch (const engine::Exception& e) {
        // A function static, so the warning comes once per run whichever caller asks; later
        // failures only return false.
        static bool warned = false;
        if (!warned) engine::Log::Warning(std::string("Daily challenge unavailable: ") + e.what());
        warned = true;
        return false;
    }
}

HomeController::StatePage DailyChallengeHomePage::Page() {
    return {[](HomeController::Self self, engine::CancellationToken ct) { return EnterAsync(self, ct); },
            [](HomeController::Self self, engine::CancellationToken ct) { return ExitAsync(self, ct); }};
}

void DailyChallengeHomePage::Wire(HomeController& home) {
    home.SetStatePage(HomeController::State::DailyChallenge, Page());
    home.SetDailyChallengeBadge([] { return CanPlayOrFalse(); }, [] { return DailyChallenge::IsLocked(); });
    home.RegisterDailyReminder = [] { DailyChallenge::RegisterNotification(); };
    // Works on a copy of the present ports and sets it back with one entry changed, so the ports
    // wired elsewhere stay as they were.
    auto ports = PlayPorts::Current();
    ports.RegisterDailyChallengeNotification = [] { DailyChallenge::RegisterNotification(); };
    PlayPorts::Set(std::move(ports));
    if (auto* screen = UIDailyChallenge::Instance()) {
        // Held as a Ref so that the test reads false once the controller is gone. The screen's
        // Update uses it to drop a hidden calendar page while a puzzle runs.
        engine::Ref<HomeController> homeRef(&home);
        screen->IsPlaying = [homeRef] {
            auto* h = homeRef.Get();
            return h && h->CurrentState() == HomeController::State::PlayingGame;
        };
    }
}

}  // namespace Game
