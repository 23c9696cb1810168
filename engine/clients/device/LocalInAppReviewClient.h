#pragma once

// The store review for running here: review information comes after a few frames (or the
// configured error); a launch is recorded in "review.jsonl" and reports success.

#include <optional>
#include <string>

#include "engine/clients/analytics/JsonLinesLog.h"
#include "engine/clients/device/InAppReviewClient.h"

namespace engine {

struct LocalInAppReviewSettings {
    int AnswerAfterFrames = 2;
    std::optional<std::string> RequestError;
};

class LocalInAppReviewClient : public IInAppReviewClient {
public:
    LocalInAppReviewClient(std::string logPath, LocalInAppReviewSettings settings = {});

    void RequestReviewInfo(std::function<void(ReviewInfoResult)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(std::optional<std::string>)> done) override;

private:
    std::shared_ptr<JsonLinesLog> _log;
    LocalInAppReviewSettings _settings;
};

}  // namespace engine
