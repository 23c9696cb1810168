#pragma once

#include <string>

#include "engine/ui/events/EventHandlers.h"

namespace engine {
class Text;
}

namespace Game {

// Opens the privacy policy or the terms of service when their link in the text on this object
// is tapped (link ids "privacy" and "terms").
class TextLinkHandler : public engine::Component, public engine::IPointerClickHandler {
public:
    static inline const std::string PrivacyPolicyUrl = "https://www.example.com/privacy_policy.html";
    static inline const std::string TermsUrl = "https://www.example.com/terms_of_service.html";

    ENGINE_CLONEABLE(TextLinkHandler)

    static void OpenTerms();
    static void OpenPrivacyPolicy();

    void OnPointerClick(engine::PointerEventData& data) override;
};

// The same links on a text button; an id it does not know is logged.
class UITermsOfServiceTextButton : public engine::Component, public engine::IPointerClickHandler {
public:
    ENGINE_CLONEABLE(UITermsOfServiceTextButton)
    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace Game
