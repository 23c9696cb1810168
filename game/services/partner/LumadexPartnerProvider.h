#pragma once

// What the hub's partner provider does: makes the partner user id once per installation (a
// random GUID under the preference "LumadexUserId"), starts the partner client, and forwards
// displayed interstitial and rewarded ads without waiting for the reports.

#include <string>

#include "engine/clients/ads/AdMediationClient.h"
#include "game/services/partner/LumadexMobileSDK.h"

namespace Game {

class LumadexPartnerProvider {
public:
    static constexpr const char* userIdKey = "LumadexUserId";

    // Settings from the persistent data folder unless given.
    static void InitializeSDK();
    static void InitializeSDK(const Lumadex::LumadexSettings& settings);
    static void AdInterDisplay(const engine::AdInfo& adInfo);
    static void AdRewardDisplay(const engine::AdInfo& adInfo);
    static bool IsWeb2AppUser() { return Lumadex::LumadexMobileSDK::IsWeb2AppUser(); }
};

}  // namespace Game
