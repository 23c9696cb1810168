#pragma once

// The consent dialog's rules without its widgets: which prompt a button leads to, what the two
// choices are, and when the player has finished.
//
// OK on the first two prompts grants both consents whatever was preset, as the dialog has always
// done; prompt 3 is where each one is chosen.

#include "game/services/consent/IUIGdpr.h"

namespace Game {

class GdprPromptFlow {
public:
    enum class Button {
        Prompt1Ok,
        Prompt1Next,
        Prompt2Ok,
        Prompt2Next,
        Prompt3Ok,
        Prompt3Back,
        Prompt4Ok,
        Prompt4Back
    };

    void Begin(int prompt, bool adConsentGranted, bool analyticsConsentGranted);
    // The prompt shown afterwards (unchanged when finished or when the button is not on it).
    int Press(Button button);
    void SetAdConsent(bool granted) { _status.AdConsentGranted = granted; }
    void SetAnalyticsConsent(bool granted) { _status.AnalyticsConsentGranted = granted; }

    int Prompt() const { return _prompt; }
    bool Completed() const { return _completed; }
    const IUIGdpr::GDPRStatus& Status() const { return _status; }

private:
    int _prompt = 0;
    bool _completed = false;
    IUIGdpr::GDPRStatus _status;
};

}  // namespace Game
