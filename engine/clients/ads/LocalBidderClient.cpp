/*
 * Answers bid requests a set number of frames later, with both the outcome and the bid text
 * already fixed when the request is made.
 */
#include "engine/clients/ads/LocalBidderClient.h"

#include "engine/clients/FrameDelivery.h"

namespace engine {

void LocalBidderClient::RequestBid(const BidRequest& request, std::function<void(const std::string&)> onSuccess,
                                   std::function<void(const std::string&)> onFailure) {
    // A request made before Initialize fails even if Initialize runs before the answer is due.
    const bool fails = _fails || !_initialized;
    // Failing requests use up a number too.
    const std::string response = "local-bid-" + std::to_string(++_sequence) + "-" + std::to_string(request.Width) +
                                 "x" + std::to_string(request.Height);
    DeliverAfterFrames(_answerAfterFrames, [fails, response, onSuccess, onFailure] {
        if (fails) {
            if (onFailure) onFailure("local bidder: no bid");
        } else if (onSuccess) {
            onSuccess(response);
        }
    });
}

}  // namespace engine
