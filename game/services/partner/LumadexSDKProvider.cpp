/*
 * Forwards the start and the ad views to the partner client. A view goes out only after
 * InitializeSDK has run on this very object and only for a partner user, so a client started by
 * another route does not open these reports. Sending is started and left to run.
 */
#include "game/services/partner/LumadexSDKProvider.h"

#include "game/services/partner/LumadexMobileSDK.h"
#include "game/services/partner/LumadexPartnerProvider.h"

namespace Game {

void LumadexSDKProvider::InitializeSDK() {
    LumadexPartnerProvider::InitializeSDK();
    _isInitialized = true;
}

bool LumadexSDKProvider::IsWeb2AppUser() const { return LumadexPartnerProvider::IsWeb2AppUser(); }

void LumadexSDKProvider::ReportInterstitialView(double revenue, const std::string& networkName,
                                                const std::string& placement) {
    if (!_isInitialized || !IsWeb2AppUser()) return;
    Lumadex::LumadexMobileSDK::Interstitial(revenue, networkName, placement).Forget();
}

void LumadexSDKProvider::ReportRewardedView(double revenue, const std::string& networkName,
                                            const std::string& placement) {
    if (!_isInitialized || !IsWeb2AppUser()) return;
    Lumadex::LumadexMobileSDK::RewardedVideo(revenue, networkName, placement).Forget();
}

}  // namespace Game
