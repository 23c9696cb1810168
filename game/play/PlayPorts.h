#pragma once

// What the play controller asks of the outside services and of the progression rules, gathered
// in one place so that the whole road of a puzzle can run against scripted answers. The default
// answers call the game's real facades.

#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/services/hub/ByteBrewSDKProvider.h"
#include "game/services/hub/FirebaseRemoteConfigSDKProvider.h"

namespace Game {

class PlayPorts {
public:
    // The event-analytics provider's A/B group and remote integers.
    std::function<bool(AbKeys key, AbKeys orKey1, AbKeys orKey2)> IsAbKey;
    std::function<int(RemoteConfigKey key)> GetRemoteValueInt;
    // The remote-configuration provider's A/B pattern.
    std::function<bool(AbPattern pattern)> IsAbPattern;

    std::function<void()> ShowBanner;
    std::function<void()> HideBanner;
    std::function<bool(std::optional<int> level)> IsInterstitialReady;
    std::function<engine::Task<void>(std::optional<int> level)> ShowInterstitialAsync;
    std::function<engine::Task<bool>(int level, std::string logName)> ShowRewardAsync;

    std::function<void()> ShowReviewDialog;
    std::function<void()> RegisterDailyChallengeNotification;
    std::function<bool(int groupNo, Difficulty difficulty)> ReachedHomePuzzle;
    std::function<bool()> IsOpenAnniversary;
    // The app's tracker link that a shared picture carries; no setting gives one, so it is empty.
    std::function<std::string()> ShareUrl;
    // The last app link received, or none.
    std::function<std::optional<std::string>()> DeeplinkURL;

    // The services in use: the real ones unless a test has put its own in place (until reload).
    static PlayPorts& Current();
    static void Set(PlayPorts services);
    static PlayPorts Real();
};

}  // namespace Game
