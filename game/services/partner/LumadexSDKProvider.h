#pragma once

// The partner web-to-app provider as the hub and the analytics facade reach it: it starts the
// partner client and reports ad views of partner users to it.

#include <string>

namespace Game {

class LumadexSDKProvider {
public:
    void InitializeSDK();
    bool IsInitialized() const { return _isInitialized; }
    bool IsWeb2AppUser() const;
    void ReportInterstitialView(double revenue, const std::string& networkName, const std::string& placement);
    void ReportRewardedView(double revenue, const std::string& networkName, const std::string& placement);

private:
    bool _isInitialized = false;
};

}  // namespace Game
