#pragma once

// Consent: whether the player is in the GDPR region, and the mediation service's own consent flow.

namespace Game {

class MaxSdkProvider;

class GDPRProvider {
public:
    explicit GDPRProvider(MaxSdkProvider& max) : _max(max) {}

    // Only once the mediation service is up and reports the GDPR region.
    bool IsGDPRTarget() const;
    // Completes at once; it starts nothing.
    void InitializeAsync() const {}
    void ShowDynamic();
    void ShowGdprBannerIfNeed() {}
    void HideGdprBanner() {}

private:
    MaxSdkProvider& _max;
};

}  // namespace Game
