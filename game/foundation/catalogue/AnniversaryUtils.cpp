/*
 * Treats the event as open unless the switch function says no or the end date has passed; an unset
 * function counts as on.
 */
#include "game/foundation/catalogue/AnniversaryUtils.h"

#include "engine/base/DateTime.h"
#include "engine/core/Application.h"
#include "game/foundation/catalogue/Global.h"

namespace Game {

namespace {

// The first access also registers the reset, once, so a function set before a reload is not called
// after it.
std::function<bool()>& RemoteSwitch() {
    static std::function<bool()> isEnabled;
    static const bool registered = [] {
        engine::Application::RegisterOnLoadReset("Game::AnniversaryUtils", [] { RemoteSwitch() = nullptr; });
        return true;
    }();
    (void)registered;
    return isEnabled;
}

}  // namespace

bool AnniversaryUtils::IsOpenAnniversary() {
    const auto& isEnabled = RemoteSwitch();
    if (isEnabled && !isEnabled()) return false;
    return engine::DateTime::Now() <= Global::AnniversaryEndDate();
}

void AnniversaryUtils::SetRemoteSwitch(std::function<bool()> isEnabled) { RemoteSwitch() = std::move(isEnabled); }

}  // namespace Game
