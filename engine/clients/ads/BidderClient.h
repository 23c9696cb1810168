#pragma once

// The secondary ad bidder's client library, by role. Answers reach the game on the main thread.

#include <functional>
#include <string>

namespace engine {

enum class BidKind { Banner, VideoInterstitial, DisplayInterstitial };

struct BidRequest {
    BidKind Kind = BidKind::Banner;
    int Width = 0;
    int Height = 0;
    std::string SlotId;
};

class IBidderClient {
public:
    virtual ~IBidderClient() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetMediationNetwork(const std::string& network) = 0;
    virtual void SetTestMode(bool enabled) = 0;
    virtual void SetLogging(bool enabled) = 0;
    // Exactly one of the two is called, later, on the main thread.
    virtual void RequestBid(const BidRequest& request, std::function<void(const std::string& response)> onSuccess,
                            std::function<void(const std::string& error)> onFailure) = 0;
};

}  // namespace engine
