#include "game/services/LumadexSDKProvider.h"

namespace Game {

void LumadexSDKProvider::ReportInterstitialView(double, const std::string&, const std::string&) {
    if (!_isInitialized || !IsWeb2AppUser()) return;
}

void LumadexSDKProvider::ReportRewardedView(double, const std::string&, const std::string&) {
    if (!_isInitialized || !IsWeb2AppUser()) return;
}

}  // namespace Game
