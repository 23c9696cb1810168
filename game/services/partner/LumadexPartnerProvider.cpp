/*
 * Starts the partner client under a user id that outlives a restart, and passes displayed ads on
 * to it. The id is read from the preferences, or made and stored on the first run, before Init
 * receives it. Ads shown before Init are dropped, and a started report runs on its own with its
 * outcome unseen here.
 */
#include "game/services/partner/LumadexPartnerProvider.h"

#include "engine/base/Guid.h"
#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"

namespace Game {

void LumadexPartnerProvider::InitializeSDK() {
    InitializeSDK(Lumadex::LumadexSettings::Load(engine::Application::PersistentDataPath()));
}

void LumadexPartnerProvider::InitializeSDK(const Lumadex::LumadexSettings& settings) {
    std::string userId = engine::Preferences::GetString(userIdKey, "");
    if (userId.empty()) {
        userId = engine::Guid::NewGuid().ToString("D");
        engine::Preferences::SetString(userIdKey, userId);
        // Written out before Init uses the id, so a crash later in this run does not make the next
        // launch invent another one.
        engine::Preferences::Save();
    }
    Lumadex::LumadexMobileSDK::Init(settings.GameId, userId, settings);
}

void LumadexPartnerProvider::AdInterDisplay(const engine::AdInfo& adInfo) {
    if (!Lumadex::LumadexMobileSDK::IsInitialized()) return;
    Lumadex::LumadexMobileSDK::Interstitial(adInfo.Revenue, adInfo.NetworkName, adInfo.Placement).Forget();
}

void LumadexPartnerProvider::AdRewardDisplay(const engine::AdInfo& adInfo) {
    if (!Lumadex::LumadexMobileSDK::IsInitialized()) return;
    Lumadex::LumadexMobileSDK::RewardedVideo(adInfo.Revenue, adInfo.NetworkName, adInfo.Placement).Forget();
}

}  // namespace Game
