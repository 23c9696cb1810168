/*
 * Flips between on and off at a tap and redraws the images, target graphic and label from _isOn in
 * Apply. SetParts may come before or after Awake: an earlier call just stores the parts for Awake
 * to wire, a later one wires them at once. Either way Wire ends in the off state, so a switch that
 * should start on needs TurnOn after it.
 */
#include "game/shell/controls/UISwitchButton.h"

#include "engine/base/Format.h"
#include "engine/base/Utf.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

void UISwitchButton::SetParts(UIMyButton* button, engine::Image* onImage, engine::Image* offImage, engine::Text* text,
                              std::string textLocalizeKey) {
    _uiMyButton = engine::Ref<UIMyButton>(button);
    _onImage = engine::Ref<engine::Image>(onImage);
    _offImage = engine::Ref<engine::Image>(offImage);
    _text = engine::Ref<engine::Text>(text);
    _textLocalizeKey = std::move(textLocalizeKey);
    if (_awake) Wire();
}

void UISwitchButton::Awake() {
    _awake = true;
    Wire();
}

void UISwitchButton::Wire() {
    // Drops the former subscription, or after a second SetParts with the same button one tap would
    // flip the switch twice.
    _tapSubscription.Dispose();
    if (auto* button = _uiMyButton.Get()) {
        engine::Ref<UISwitchButton> self(this);
        _tapSubscription = button->OnTapObservable().Subscribe([self](const engine::Unit&) {
            auto* sw = self.Get();
            if (!sw) return;
            const bool next = !sw->_isOn;
            // Runs before the flip: IsOn still gives the old state here, and a TurnOn or TurnOff
            // made by the callback is overridden by `next`.
            if (auto tapped = sw->OnTappedButton) tapped(next);
            if (next)
                sw->TurnOn();
            else
                sw->TurnOff();
        });
    }
    TurnOff();
}

void UISwitchButton::TurnOn() { Apply(true); }
void UISwitchButton::TurnOff() { Apply(false); }

void UISwitchButton::Apply(bool on) {
    _isOn = on;
    if (auto* button = _uiMyButton.Get())
        if (auto* engineButton = button->Button())
            engineButton->SetTargetGraphic(on ? _onImage.Get() : _offImage.Get());
    if (auto* image = _onImage.Get()) image->GetGameObject()->SetActive(on);
    if (auto* image = _offImage.Get()) image->GetGameObject()->SetActive(!on);
    RefreshText();
}

void UISwitchButton::RefreshText() {
    auto* text = _text.Get();
    if (!text) return;
    // Both strings are looked up again at each call, so RefreshText is enough to update the label
    // after a language change.
    const std::string state = engine::ToUpperAscii(ShellHooks::Localize(_isOn ? "COMMON_ON" : "COMMON_OFF"));
    text->SetText(engine::Format(ShellHooks::Localize(_textLocalizeKey), state));
}

bool UISwitchButton::Interactable() const {
    auto* button = _uiMyButton.Get();
    return button && button->Interactable();
}

void UISwitchButton::SetInteractable(bool value) {
    if (auto* button = _uiMyButton.Get()) button->SetInteractable(value);
}

}  // namespace Game
