/*
 * Refreshes a countdown button from two callbacks at each Update. The playable answer drives the
 * button's interactable flag and picks which of the two objects shows, while the time left reaches
 * the text only when not playable. Nothing happens until Setup has received both callbacks;
 * passing an empty one turns the refresh off again.
 */
#include "game/shell/controls/UITimerMyButton.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Game {

// A span of 3725 seconds reads 01:02:05.
std::string UITimerMyButton::FormatRemainTime(engine::TimeSpan remain) {
    return engine::Format("{0:00}:{1:00}:{2:00}", remain.Hours(), remain.Minutes(), remain.Seconds());
}

void UITimerMyButton::SetParts(UIMyButton* myButton, engine::GameObject* readyText, engine::GameObject* remainTime,
                               engine::Text* remainTimeText) {
    _myButton = engine::Ref<UIMyButton>(myButton ? myButton : this);
    _readyText = engine::Ref<engine::GameObject>(readyText);
    _remainTime = engine::Ref<engine::GameObject>(remainTime);
    _remainTimeText = engine::Ref<engine::Text>(remainTimeText);
}

void UITimerMyButton::Setup(std::function<engine::TimeSpan()> getRemainTimeMethod,
                            std::function<bool()> getCanPlayMethod) {
    _getRemainTimeMethod = std::move(getRemainTimeMethod);
    _getCanPlayMethod = std::move(getCanPlayMethod);
    _isSetup = _getRemainTimeMethod && _getCanPlayMethod;
}

void UITimerMyButton::Update() {
    if (!_isSetup) return;
    const engine::TimeSpan remain = _getRemainTimeMethod();
    const bool canPlay = _getCanPlayMethod();
    UIMyButton* button = _myButton.Get();
    if (!button) button = this;
    button->SetInteractable(canPlay);
    if (auto* ready = _readyText.Get()) ready->SetActive(canPlay);
    if (auto* remainObject = _remainTime.Get()) remainObject->SetActive(!canPlay);
    if (!canPlay)
        if (auto* text = _remainTimeText.Get()) text->SetText(FormatRemainTime(remain));
    // Compares with the previous refresh: answers of no, yes, yes call OnReadyToPlay once, at the
    // first yes, when the button is already interactable.
    if (canPlay && !_preCanPlay)
        if (auto ready = OnReadyToPlay) ready();
    _preCanPlay = canPlay;
}

}  // namespace Game
