#include "game/features/daily_challenge/DailyChallengeHomePage.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "game/features/daily_challenge/DailyChallenge.h"
#include "game/play/PlayPorts.h"

namespace Game {

bool DailyChallengeHomePage::CanPlayOrFalse() {
    try {
        return DailyChallenge::CanPlay();
    } catch (const engine::Exception& e) {
        static bool warned = false;
        if (!warned) engine::Log::Warning(std::string("Daily challenge unavailable: ") + e.what());
        warned = true;
        return false;
    }
}

void DailyChallengeHomePage::Wire(HomeController& home) {
    home.SetDailyChallengeBadge([] { return CanPlayOrFalse(); }, [] { return DailyChallenge::IsLocked(); });
    home.RegisterDailyReminder = [] { DailyChallenge::RegisterNotification(); };
    auto ports = PlayPorts::Current();
    ports.RegisterDailyChallengeNotification = [] { DailyChallenge::RegisterNotification(); };
    PlayPorts::Set(std::move(ports));
}

}  // namespace Game
