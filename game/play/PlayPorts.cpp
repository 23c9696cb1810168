/*
 * Holds the single set of service callbacks that play code reaches through Current. The set is
 * built from Real on first use, replaced as a whole by Set, and dropped at application load. The
 * default callbacks look up their singletons when called, not when the set is built, so creating
 * it does not touch the ad or configuration services.
 */
#include "game/play/PlayPorts.h"

#include <memory>

#include "engine/core/Application.h"
#include "game/foundation/catalogue/AnniversaryUtils.h"
#include "game/play/level/HomePuzzle.h"
#include "game/services/ads/AdManager.h"
#include "game/services/hub/RemoteSettings.h"
#include "game/services/hub/SDKProvider.h"

namespace Game {

namespace {

std::unique_ptr<PlayPorts>& Slot() {
    static std::unique_ptr<PlayPorts> slot;
    return slot;
}

ENGINE_ON_APPLICATION_LOAD("Game::PlayPorts", [] { Slot().reset(); });

}  // namespace

// Set and a reload both destroy the held object, so a reference obtained earlier must not be kept
// across either.
PlayPorts& PlayPorts::Current() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<PlayPorts>(Real());
    return *slot;
}

void PlayPorts::Set(PlayPorts services) { Slot() = std::make_unique<PlayPorts>(std::move(services)); }

PlayPorts PlayPorts::Real() {
    // Each member needs a callable, even one that does nothing, because invoking an empty
    // std::function throws. A port added to the class needs an entry here too.
    PlayPorts s;
    s.IsAbKey = [](AbKeys key, AbKeys orKey1, AbKeys orKey2) { return RemoteSettings::IsAbKey(key, orKey1, orKey2); };
    s.GetRemoteValueInt = [](RemoteConfigKey key) { return RemoteSettings::GetRemoteValueInt(key); };
    s.IsAbPattern = [](AbPattern pattern) {
        return SDKProvider::Instance().FirebaseRemoteConfig().IsAbPattern(pattern);
    };
    s.ShowBanner = [] { AdManager::Instance().ShowBanner(); };
    s.HideBanner = [] { AdManager::Instance().HideBanner(); };
    s.IsInterstitialReady = [](std::optional<int> level) { return AdManager::Instance().IsInterstitialReady(level); };
    s.ShowInterstitialAsync = [](std::optional<int> level) {
        return AdManager::Instance().ShowInterstitialAsync(level);
    };
    s.ShowRewardAsync = [](int level, std::string logName) {
        return AdManager::Instance().ShowRewardAsync(level, std::move(logName));
    };
    // The game scene puts the review prompt in place; nothing answers the daily reminder yet.
    s.ShowReviewDialog = [] {};
    s.RegisterDailyChallengeNotification = [] {};
    s.ReachedHomePuzzle = [](int groupNo, Difficulty difficulty) {
        return HomePuzzle::ReachedHomePuzzle(groupNo, difficulty);
    };
    s.IsOpenAnniversary = [] { return AnniversaryUtils::IsOpenAnniversary(); };
    s.ShareUrl = [] { return std::string(); };
    s.DeeplinkURL = []() -> std::optional<std::string> { return std::nullopt; };
    return s;
}

}  // namespace Game
