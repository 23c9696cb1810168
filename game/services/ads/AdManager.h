#pragma once

// The game's entry point for ads: readiness, shows that end in exactly one close, the banner. It
// reports displayed ads and paid impressions to analytics wherever the ad was shown from.

#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"

namespace Game {

class AdManager {
public:
    static AdManager& Instance();
    static void Initialize() { Instance(); }

    void ShowBanner();
    void HideBanner();
    bool IsInterstitialReady(std::optional<int> level = std::nullopt);
    void ShowInterstitial(std::function<void()> onClose, std::optional<int> level = std::nullopt);
    // Ends when the ad is over, or at once when none is shown.
    engine::Task<void> ShowInterstitialAsync(std::optional<int> level = std::nullopt);
    bool IsRewardReady();
    void ShowReward(std::function<void(bool)> onClose, int level, const std::string& logName);
    // True only when the reward came before the ad closed.
    engine::Task<bool> ShowRewardAsync(int level, std::string logName);

    AdManager();

private:
    bool _crossPromoActive = false;
};

}  // namespace Game
