#pragma once

// The partner web-to-app provider, as far as the hub and the analytics facade reach it. Install
// registration and the view reports to the partner are not built yet: until then no installation
// is a partner user, and a partner user is the only one whose views would be reported.

#include <string>

namespace Game {

class LumadexSDKProvider {
public:
    void InitializeSDK() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsWeb2AppUser() const { return false; }
    void ReportInterstitialView(double revenue, const std::string& networkName, const std::string& placement);
    void ReportRewardedView(double revenue, const std::string& networkName, const std::string& placement);

private:
    bool _isInitialized = false;
};

}  // namespace Game
