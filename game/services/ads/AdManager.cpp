/*
 * Gives game code one place to show ads and sends ad events on to analytics. The manager is built
 * on the first Instance() call, and its constructor subscribes forwarding handlers to the
 * mediation provider's events. Readiness and shows go straight to that provider; a show with no ad
 * ready reports its close before the call returns. The async variants wrap the callback ones,
 * finishing a task from the close callback.
 */
#include "game/services/ads/AdManager.h"

#include <memory>

#include "engine/core/Application.h"
#include "game/foundation/core/Logging.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/hub/SDKProvider.h"

namespace Game {

namespace {

std::unique_ptr<AdManager>& Slot() {
    static std::unique_ptr<AdManager> instance;
    return instance;
}

// Emptying the slot makes the next Instance() call construct a new manager, which subscribes its
// handlers again.
ENGINE_ON_APPLICATION_LOAD("Game::AdManager", [] { Slot().reset(); });

MaxSdkProvider& Max() { return SDKProvider::Instance().Max(); }

}  // namespace

AdManager& AdManager::Instance() {
    if (!Slot()) Slot() = std::make_unique<AdManager>();
    return *Slot();
}

AdManager::AdManager() {
    (void)_crossPromoActive;
    // These handlers capture nothing, so none of them depends on this manager still existing when
    // an event fires.
    auto& max = Max();
    max.OnRewardAdRevenuePaidEvent.Add(
        [](const std::string&, const engine::AdInfo& i) { Analytics::AdTrackingReward(i); });
    max.OnInterstitialAdRevenuePaidEvent.Add(
        [](const std::string&, const engine::AdInfo& i) { Analytics::AdTrackingInter(i); });
    max.OnBannerAdRevenuePaidEvent.Add(
        [](const std::string&, const engine::AdInfo& i) { Analytics::AdTrackingBanner(i); });
    max.OnInterstitialBeforeDisplayedEvent.Add([] { Analytics::AdInterBeforeDisplay(); });
    max.OnRewardedBeforeDisplayedEvent.Add([] { Analytics::AdRewardBeforeDisplay(); });
    max.OnInterstitialDisplayedEvent.Add([](const engine::AdInfo& i) { Analytics::AdInterDisplay(i); });
    max.OnRewardedDisplayedEvent.Add([](const engine::AdInfo& i) { Analytics::AdRewardDisplay(i); });
    max.OnAdReceivedRewardEvent.Add([](const engine::AdInfo&) {});
}

void AdManager::ShowBanner() { Max().ShowBanner(engine::Color(1.0f, 1.0f, 1.0f, 1.0f)); }

void AdManager::HideBanner() { Max().HideBanner(); }

bool AdManager::IsInterstitialReady(std::optional<int> level) { return Max().IsInterstitialReady(level); }

void AdManager::ShowInterstitial(std::function<void()> onClose, std::optional<int> level) {
    if (IsInterstitialReady(level)) {
        Max().ShowInterstitial(level, std::move(onClose));
    } else if (onClose) {
        onClose();
    }
}

engine::Task<void> AdManager::ShowInterstitialAsync(std::optional<int> level) {
    // Completed by the close callback rather than awaited inside a coroutine, so an ad that is
    // still open when the game shuts down leaves nothing suspended behind.
    engine::TaskCompletionSource<void> done;
    // With no ad ready the callback runs inside this call, so the task returned below is already
    // complete.
    ShowInterstitial([done]() mutable { done.TrySetResult(); }, level);
    return done.GetTask();
}

bool AdManager::IsRewardReady() { return Max().IsRewardReady(); }

void AdManager::ShowReward(std::function<void(bool)> onClose, int level, const std::string& logName) {
    if (!IsRewardReady()) {
        if (onClose) onClose(false);
        return;
    }
    struct Show {
        bool Rewarded = false;
        bool Closed = false;
    };
    // Shared by both callbacks, which run after this function has returned and in either order.
    // Reward then close gives onClose(true); close then reward gives onClose(false) and a warning.
    auto show = std::make_shared<Show>();
    Max().ShowReward(
        logName, level,
        [show, onClose, level, logName] {
            show->Closed = true;
            // Reported at the close rather than at the reward, so analytics counts exactly the
            // shows for which the caller is told true.
            if (show->Rewarded) Analytics::ReceiveReward(level, logName);
            if (onClose) onClose(show->Rewarded);
        },
        [show, logName] {
            // A reward after the close cannot change what the caller was told; make it visible.
            if (show->Closed) {
                Logging::Warning("Reward for \"" + logName + "\" arrived after the ad had closed; it was not granted");
                return;
            }
            show->Rewarded = true;
        });
}

engine::Task<bool> AdManager::ShowRewardAsync(int level, std::string logName) {
    engine::TaskCompletionSource<bool> done;
    // The close decides the result: false when no ad was ready or no reward had come by then.
    ShowReward([done](bool rewarded) mutable { done.TrySetResult(rewarded); }, level, logName);
    return done.GetTask();
}

}  // namespace Game
