#pragma once

#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace engine {
class GameObject;
}

namespace Game {

// What a consent provider needs of a consent dialog.
class IUIGdpr {
public:
    struct GDPRStatus {
        bool AdConsentGranted = false;
        bool AnalyticsConsentGranted = false;
        friend bool operator==(const GDPRStatus&, const GDPRStatus&) = default;
    };

    virtual ~IUIGdpr() = default;
    // Prompt 1 to 4 with the two choices preset; completes with the player's choice. The token
    // (and the dialog's end) cancel the wait.
    virtual engine::Task<GDPRStatus> ShowDialogAsync(int prompt, bool adConsentGranted, bool analyticsConsentGranted,
                                                     engine::CancellationToken token = {}) = 0;
    virtual void ShowGdprBanner() = 0;
    virtual void HideGdprBanner() = 0;
    virtual const std::function<void()>& OnGdprBannerClick() const = 0;
    virtual void SetOnGdprBannerClick(std::function<void()> action) = 0;
    virtual engine::GameObject* DialogObject() const = 0;
};

}  // namespace Game
