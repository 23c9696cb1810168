#pragma once

// The store's in-app review, by role: ask for review information, then launch the review flow
// with it. Whether the store shows its sheet is the store's decision.

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct ReviewInfo {
    std::string Token;
};

struct ReviewInfoResult {
    std::optional<ReviewInfo> Info;
    std::string Error;
};

class IInAppReviewClient {
public:
    virtual ~IInAppReviewClient() = default;
    // Each `done` runs on the main thread, once.
    virtual void RequestReviewInfo(std::function<void(ReviewInfoResult)> done) = 0;
    // `done` gets an error text, or none when the flow ran.
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(std::optional<std::string>)> done) = 0;
};

}  // namespace engine
