/*
 * Answers both review steps through DeliverAfterFrames with the same configured delay; a launch
 * writes its log line just before its callback runs.
 */
#include "engine/clients/device/LocalInAppReviewClient.h"

#include "engine/clients/FrameDelivery.h"

namespace engine {

LocalInAppReviewClient::LocalInAppReviewClient(std::string logPath, LocalInAppReviewSettings settings)
    : _log(std::make_shared<JsonLinesLog>(std::move(logPath))), _settings(std::move(settings)) {}

void LocalInAppReviewClient::RequestReviewInfo(std::function<void(ReviewInfoResult)> done) {
    ReviewInfoResult result;
    if (_settings.RequestError)
        result.Error = *_settings.RequestError;
    else
        result.Info = ReviewInfo{"local-review-info"};
    DeliverAfterFrames(_settings.AnswerAfterFrames, [done = std::move(done), result] { done(result); });
}

void LocalInAppReviewClient::LaunchReviewFlow(const ReviewInfo& info,
                                              std::function<void(std::optional<std::string>)> done) {
    // The callback holds its own share of the log and a copy of info rather than `this`, so it
    // does not depend on the client still existing when the frames have passed.
    auto log = _log;
    DeliverAfterFrames(_settings.AnswerAfterFrames, [log, info, done = std::move(done)] {
        log->Append("R", "review", "launch", TextParams{{"info", info.Token}});
        done(std::nullopt);
    });
}

}  // namespace engine
