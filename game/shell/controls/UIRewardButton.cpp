/*
 * Polls for an ad from Update and switches the loading parts and the button together in
 * SetLoading. Show just raises _isLoading, so the look follows at the next Update; the first ready
 * answer clears the flag and ends the polling.
 */
#include "game/shell/controls/UIRewardButton.h"

#include "engine/core/GameObject.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

void UIRewardButton::Setup(UIMyButton* button, engine::GameObject* loading, engine::GameObject* disable) {
    _button = engine::Ref<UIMyButton>(button);
    _loading = engine::Ref<engine::GameObject>(loading);
    _disable = engine::Ref<engine::GameObject>(disable);
}

UIMyButton* UIRewardButton::MyButton() const { return _button.Get(); }

void UIRewardButton::Show() {
    if (auto* button = _button.Get()) button->GetGameObject()->SetActive(true);
    _isLoading = true;
}

void UIRewardButton::Hide() {
    if (auto* button = _button.Get()) button->GetGameObject()->SetActive(false);
}

void UIRewardButton::Update() {
    if (_isLoading) SetLoading(ShellHooks::IsRewardReady());
}

// The argument is readiness, the reverse of what the name suggests: true ends the loading look and
// enables the button.
void UIRewardButton::SetLoading(bool isRewardReady) {
    _isLoading = !isRewardReady;
    if (auto* loading = _loading.Get()) loading->SetActive(!isRewardReady);
    if (auto* disable = _disable.Get()) disable->SetActive(!isRewardReady);
    if (auto* button = _button.Get()) button->SetInteractable(isRewardReady);
}

bool UIRewardButton::Interactable() const {
    auto* button = _button.Get();
    return button && button->Interactable();
}

// While loading, the next Update overwrites this value through SetLoading.
void UIRewardButton::SetInteractable(bool value) {
    if (auto* button = _button.Get()) button->SetInteractable(value);
}

}  // namespace Game
