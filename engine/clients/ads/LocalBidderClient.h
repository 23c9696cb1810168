#pragma once

// Bidder for running here: answers each request after a number of frames with an opaque bid
// string, or with an error when told to fail.

#include <memory>
#include <string>

#include "engine/clients/ads/BidderClient.h"

namespace engine {

class LocalBidderClient : public IBidderClient, public std::enable_shared_from_this<LocalBidderClient> {
public:
    LocalBidderClient(int answerAfterFrames = 2, bool fails = false)
        : _answerAfterFrames(answerAfterFrames), _fails(fails) {}

    void Initialize(const std::string&) override { _initialized = true; }
    void SetMediationNetwork(const std::string&) override {}
    void SetTestMode(bool) override {}
    void SetLogging(bool) override {}
    void RequestBid(const BidRequest& request, std::function<void(const std::string&)> onSuccess,
                    std::function<void(const std::string&)> onFailure) override;

private:
    int _answerAfterFrames;
    bool _fails;
    bool _initialized = false;
    int _sequence = 0;
};

}  // namespace engine
