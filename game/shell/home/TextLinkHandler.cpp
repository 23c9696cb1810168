/*
 * Turns a tap on linked text into opening the terms or the privacy page. Both click handlers ask
 * the Text on their own object which link lies under the pointer, compare its id, and end in the
 * same two static openers, which hand a fixed address to ShellHooks.
 */
#include "game/shell/home/TextLinkHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/Logging.h"
#include "game/shell/ShellHooks.h"

namespace Game {

void TextLinkHandler::OpenTerms() { ShellHooks::OpenUrl(TermsUrl); }
void TextLinkHandler::OpenPrivacyPolicy() { ShellHooks::OpenUrl(PrivacyPolicyUrl); }

void TextLinkHandler::OnPointerClick(engine::PointerEventData& data) {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    auto link = text->FindLinkAt(data.Position);
    // A tap beside a link finds none and ends here.
    if (!link) return;
    if (*link == "privacy")
        OpenPrivacyPolicy();
    else if (*link == "terms")
        OpenTerms();
}

void UITermsOfServiceTextButton::OnPointerClick(engine::PointerEventData& data) {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    auto link = text->FindLinkAt(data.Position);
    if (!link) return;
    if (*link == "terms")
        TextLinkHandler::OpenTerms();
    else if (*link == "privacy")
        TextLinkHandler::OpenPrivacyPolicy();
    else
        Logging::Info("Link id is not defined: " + *link, "#Info#");
}

}  // namespace Game
