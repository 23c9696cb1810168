#pragma once

// The secondary ad bidder: its bid goes with the first banner and the first interstitial request
// after start, as a local extra parameter of the mediation unit.

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/clients/ads/AdMediationClient.h"
#include "engine/clients/ads/BidderClient.h"
#include "game/services/hub/SDKParameter.h"
#include "game/services/hub/ServiceWaits.h"

namespace Game {

class AmazonSDKProvider {
public:
    AmazonSDKProvider(std::shared_ptr<engine::IBidderClient> bidder,
                      std::shared_ptr<engine::IAdMediationClient> mediation);
    ~AmazonSDKProvider() { _lifetime.Cancel(); }
    AmazonSDKProvider(const AmazonSDKProvider&) = delete;
    AmazonSDKProvider& operator=(const AmazonSDKProvider&) = delete;

    // The ids are settings; the hub hands them over before InitializeSDK.
    void SetParameter(const SDKParameter::AmazonParameter& parameter);

    void InitializeSDK();
    engine::Task<void> LoadBannerAsync(std::string bannerAdUnitId);
    engine::Task<void> LoadInterstitialVideoAsync(std::string interAdUnitId);
    engine::Task<void> LoadInterstitialAsync(std::string interAdUnitId);

    const std::string& AppId() const { return _appId; }
    const std::string& BannerSlotId() const { return _bannerSlotId; }
    const std::string& TabletBannerSlotId() const { return _tabletBannerSlotId; }
    const std::string& InterSlotId() const { return _interSlotId; }
    const std::string& InterVideoSlotId() const { return _interVideoSlotId; }
    bool IsInitialized() const { return _bInitialized; }

    static constexpr const char* MediationNetwork = "MAX";

private:
    engine::Task<void> RequestAndAttach(engine::BidRequest request, std::string adUnitId);

    std::shared_ptr<engine::IBidderClient> _bidder;
    std::shared_ptr<engine::IAdMediationClient> _mediation;
    std::string _appId, _bannerSlotId, _tabletBannerSlotId, _interSlotId, _interVideoSlotId;
    bool _bBannerFirstLoad = false;
    bool _bInterFirstLoad = false;
    bool _bInterVideoFirstLoad = false;
    bool _bInitialized = false;
    engine::CancellationTokenSource _lifetime;
};

}  // namespace Game
