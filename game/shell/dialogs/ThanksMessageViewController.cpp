/*
 * Controls the thanks panel and the click handlers of its close button. The button does not hide
 * the panel by itself: whoever calls AddListener decides what closing does. Before Setup, or
 * without a control, calls have no effect and queries return false or 0.
 */
#include "game/shell/dialogs/ThanksMessageViewController.h"

namespace Ostrinel::ReviewDialog {

void ThanksMessageViewController::Setup(engine::GameObject* messageObject, engine::Button* closeButton) {
    _messageObject = engine::Ref<engine::GameObject>(messageObject);
    _closeButton = engine::Ref<engine::Button>(closeButton);
}

// Sets the given state and does not flip it, so repeating a call is harmless.
void ThanksMessageViewController::ToggleMessageView(bool isEnable) {
    if (auto* message = _messageObject.Get()) message->SetActive(isEnable);
}

bool ThanksMessageViewController::IsMessageShown() const {
    auto* message = _messageObject.Get();
    // Reads the panel's own flag, so it can be true while a parent object is inactive.
    return message && message->ActiveSelf();
}

void ThanksMessageViewController::AddListener(std::function<void()> action) {
    if (auto* button = _closeButton.Get()) button->OnClick().AddListener(std::move(action));
}

void ThanksMessageViewController::RemoveAllListeners() {
    if (auto* button = _closeButton.Get()) button->OnClick().RemoveAllListeners();
}

int ThanksMessageViewController::ListenerCount() const {
    auto* button = _closeButton.Get();
    return button ? button->OnClick().ListenerCount() : 0;
}

}  // namespace Ostrinel::ReviewDialog
