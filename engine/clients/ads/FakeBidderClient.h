/*
 * Lets a test play the ad bidder. Each call is written to Calls as a line, and RequestBid also
 * stores the request with both callbacks and returns without answering. Succeed and Fail then go
 * through Answer, which picks the oldest waiting entry and runs one of its callbacks
 * synchronously.
 */
#pragma once

// Scriptable bidder: keeps each request with its two callbacks so a test answers it (or never).

#include <functional>
#include <string>
#include <vector>

#include "engine/clients/ads/BidderClient.h"

namespace engine {

class FakeBidderClient : public IBidderClient {
public:
    struct Pending {
        BidRequest Request;
        std::function<void(const std::string&)> OnSuccess;
        std::function<void(const std::string&)> OnFailure;
        // Answered entries stay in Requests, so a test can still inspect them; this flag is what
        // takes them out of the queue.
        bool Answered = false;
    };

    void Initialize(const std::string& appId) override { Calls.push_back("Initialize " + appId); }
    void SetMediationNetwork(const std::string& network) override { Calls.push_back("SetMediationNetwork " + network); }
    void SetTestMode(bool enabled) override {
        Calls.push_back(std::string("SetTestMode ") + (enabled ? "true" : "false"));
    }
    void SetLogging(bool enabled) override {
        Calls.push_back(std::string("SetLogging ") + (enabled ? "true" : "false"));
    }
    void RequestBid(const BidRequest& request, std::function<void(const std::string&)> onSuccess,
                    std::function<void(const std::string&)> onFailure) override {
        Calls.push_back("RequestBid " + request.SlotId + " " + std::to_string(request.Width) + "x" +
                        std::to_string(request.Height));
        Requests.push_back(Pending{request, std::move(onSuccess), std::move(onFailure)});
    }

    // Answers the oldest unanswered request.
    void Succeed(const std::string& response) { Answer(true, response); }
    void Fail(const std::string& error) { Answer(false, error); }

    std::vector<std::string> Calls;
    std::vector<Pending> Requests;

private:
    // With requests A, B and C waiting, Succeed followed by Fail answers A with success and B with
    // failure, and C goes on waiting. With none waiting, nothing happens.
    void Answer(bool success, const std::string& text) {
        for (auto& pending : Requests) {
            if (pending.Answered) continue;
            // Marked before the callback runs, so a nested Succeed or Fail moves on to the next
            // request and does not answer this one twice.
            pending.Answered = true;
            if (success && pending.OnSuccess) pending.OnSuccess(text);
            if (!success && pending.OnFailure) pending.OnFailure(text);
            return;
        }
    }
};

}  // namespace engine
