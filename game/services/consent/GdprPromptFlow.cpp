/*
 * A small state machine over prompts 1 to 4: Begin sets the prompt and the preset choices, and
 * Press moves or finishes. A button that doesn't belong to the current prompt changes nothing, and
 * after finishing Press keeps returning the last prompt until Begin runs again.
 */
#include "game/services/consent/GdprPromptFlow.h"

namespace Game {

void GdprPromptFlow::Begin(int prompt, bool adConsentGranted, bool analyticsConsentGranted) {
    _prompt = prompt;
    _completed = false;
    _status = {adConsentGranted, analyticsConsentGranted};
}

int GdprPromptFlow::Press(Button button) {
    if (_completed) return _prompt;
    auto finish = [this] {
        _completed = true;
        return _prompt;
    };
    switch (button) {
        case Button::Prompt1Ok:
        case Button::Prompt2Ok:
            if (_prompt != (button == Button::Prompt1Ok ? 1 : 2)) return _prompt;
            _status = {true, true};
            return finish();
        case Button::Prompt1Next: return _prompt == 1 ? _prompt = 2 : _prompt;
        case Button::Prompt2Next: return _prompt == 2 ? _prompt = 3 : _prompt;
        case Button::Prompt3Ok:
            if (_prompt != 3) return _prompt;
            // With both consents granted the flow ends here; ad granted but analytics refused
            // leads to prompt 4, whose OK keeps those choices.
            if (_status.AdConsentGranted && _status.AnalyticsConsentGranted) return finish();
            return _prompt = 4;
        case Button::Prompt3Back: return _prompt == 3 ? _prompt = 2 : _prompt;
        case Button::Prompt4Ok: return _prompt == 4 ? finish() : _prompt;
        case Button::Prompt4Back: return _prompt == 4 ? _prompt = 3 : _prompt;
    }
    return _prompt;
}

}  // namespace Game
