/*
 * Holds each callback instead of running it, so a test can look at the caller while an answer is
 * still outstanding and then supply that answer itself.
 */
#pragma once

// Scriptable review client: requests and launches stay open until the test answers them.

#include "engine/clients/device/InAppReviewClient.h"

namespace engine {

class FakeInAppReviewClient : public IInAppReviewClient {
public:
    void RequestReviewInfo(std::function<void(ReviewInfoResult)> done) override {
        ++Requests;
        // A second request before the answer replaces the first callback, which then never runs.
        _request = std::move(done);
    }
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(std::optional<std::string>)> done) override {
        ++Launches;
        LastInfo = info;
        _launch = std::move(done);
    }
    void AnswerRequest(ReviewInfoResult result) {
        // The slot is emptied before the callback runs, so a callback that asks again at once
        // keeps its new entry. Answering with nothing pending does nothing.
        auto done = std::move(_request);
        _request = nullptr;
        if (done) done(std::move(result));
    }
    void AnswerLaunch(std::optional<std::string> error) {
        auto done = std::move(_launch);
        _launch = nullptr;
        if (done) done(std::move(error));
    }

    int Requests = 0;
    int Launches = 0;
    std::optional<ReviewInfo> LastInfo;

private:
    std::function<void(ReviewInfoResult)> _request;
    std::function<void(std::optional<std::string>)> _launch;
};

}  // namespace engine
