/*
 * Requests bids for ad units and attaches each answer, or its error, to the mediation unit before
 * that unit is loaded. SetParameter supplies the ids, InitializeSDK arms one flag per ad kind, and
 * each load method uses up its flag, so later calls return at once without a bid. The load methods
 * share RequestAndAttach, which waits for the bidder up to a time limit. Callers await the load
 * method first and ask mediation for the ad afterwards.
 */
#include "game/services/ads/AmazonSDKProvider.h"

#include "game/foundation/core/Logging.h"
#include "game/services/hub/BuildFlags.h"

namespace Game {

AmazonSDKProvider::AmazonSDKProvider(std::shared_ptr<engine::IBidderClient> bidder,
                                     std::shared_ptr<engine::IAdMediationClient> mediation)
    : _bidder(std::move(bidder)), _mediation(std::move(mediation)) {}

void AmazonSDKProvider::SetParameter(const SDKParameter::AmazonParameter& parameter) {
    _appId = parameter.androidAppId;
    _bannerSlotId = parameter.androidBannerSlotId;
    _tabletBannerSlotId = parameter.androidTabletBannerSlotId;
    _interSlotId = parameter.androidInterSlotId;
    _interVideoSlotId = parameter.androidInterVideoSlotId;
}

void AmazonSDKProvider::InitializeSDK() {
    const auto& flags = BuildFlags::Current();
    // In the editor _bInitialized stays false, so each load method returns at once and ads load
    // without a bid. A repeated call must not arm the first-load flags again.
    if (flags.InEditor || _bInitialized) return;
    _bidder->Initialize(_appId);
    _bidder->SetMediationNetwork(MediationNetwork);
    if (flags.DebugBuild) {
        _bidder->SetTestMode(true);
        _bidder->SetLogging(true);
    }
    _bBannerFirstLoad = true;
    _bInterFirstLoad = true;
    _bInterVideoFirstLoad = true;
    _bInitialized = true;
}

engine::Task<void> AmazonSDKProvider::LoadBannerAsync(std::string bannerAdUnitId) {
    if (!_bInitialized || !_bBannerFirstLoad) co_return;
    // Cleared before the wait, so a second call made while the bid is still open does not request
    // another. A bid that fails or times out is not repeated either.
    _bBannerFirstLoad = false;
    // Size and slot id go together: a tablet asks for 728x90 with its own slot, other devices for
    // 320x50.
    engine::BidRequest request = _mediation->IsTablet()
                                     ? engine::BidRequest{engine::BidKind::Banner, 728, 90, _tabletBannerSlotId}
                                     : engine::BidRequest{engine::BidKind::Banner, 320, 50, _bannerSlotId};
    auto requesting = RequestAndAttach(request, bannerAdUnitId);
    co_await requesting;
}

engine::Task<void> AmazonSDKProvider::LoadInterstitialVideoAsync(std::string interAdUnitId) {
    if (!_bInitialized || !_bInterVideoFirstLoad) co_return;
    _bInterVideoFirstLoad = false;
    auto request = RequestAndAttach(engine::BidRequest{engine::BidKind::VideoInterstitial, 320, 480, _interVideoSlotId},
                                    interAdUnitId);
    co_await request;
}

engine::Task<void> AmazonSDKProvider::LoadInterstitialAsync(std::string interAdUnitId) {
    if (!_bInitialized || !_bInterFirstLoad) co_return;
    _bInterFirstLoad = false;
    auto request =
        RequestAndAttach(engine::BidRequest{engine::BidKind::DisplayInterstitial, 0, 0, _interSlotId}, interAdUnitId);
    co_await request;
}

engine::Task<void> AmazonSDKProvider::RequestAndAttach(engine::BidRequest request, std::string adUnitId) {
    auto done = std::make_shared<bool>(false);
    // The callbacks hold the client and the flag by shared pointer and never touch this object, so
    // an answer may arrive after the provider is gone.
    auto mediation = _mediation;
    _bidder->RequestBid(
        request,
        [done, mediation, adUnitId](const std::string& response) {
            // The first answer wins; a second one, of either kind, is ignored.
            if (*done) return;
            mediation->SetLocalExtraParameter(adUnitId, "amazon_ad_response", response);
            *done = true;
        },
        [done, mediation, adUnitId](const std::string& error) {
            if (*done) return;
            mediation->SetLocalExtraParameter(adUnitId, "amazon_ad_error", error);
            *done = true;
        });
    // A bidder that never answers must not hold the first ad back for ever.
    std::function<bool()> isDone = [done] { return *done; };
    auto waiting = WaitUntilOrTimeoutAsync(std::move(isDone), StartupWaitTimeoutSeconds, _lifetime.Token());
    const bool answered = co_await waiting;
    // Setting the flag on a timeout makes both callbacks drop a late answer, so the unit's
    // parameters do not change once the caller has gone on to load it.
    if (!answered) {
        *done = true;
        Logging::Warning("Amazon bid did not answer within 5 s; loading without it");
    }
}

}  // namespace Game
