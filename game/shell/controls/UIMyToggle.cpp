/*
 * Reports a tap only when it changed the toggle. OnPointerDown records the state before the click,
 * OnPointerClick feeds a throttled stream, and Compare checks the toggle against the record before
 * it notifies subscribers and plays the feedback. This relies on the engine Toggle handling the
 * click first.
 */
#include "game/shell/controls/UIMyToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/core/Logging.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

UIMyToggle::UIMyToggle(const UIMyToggle& other)
    : engine::Component(other), _hapticType(other._hapticType), _audioType(other._audioType) {}

// The Toggle must be added before the UIMyToggle, as Awake checks the component order.
UIMyToggle* UIMyToggle::AddTo(engine::GameObject* object) {
    if (!object->GetComponent<engine::Toggle>()) object->AddComponent<engine::Toggle>();
    return object->AddComponent<UIMyToggle>();
}

engine::Toggle* UIMyToggle::Toggle() const {
    if (auto* cached = _toggle.Get()) return cached;
    _toggle = engine::Ref<engine::Toggle>(GetComponent<engine::Toggle>());
    return _toggle.Get();
}

void UIMyToggle::Awake() {
    auto* toggle = Toggle();
    if (toggle) {
        // Gives Compare a starting value in case a click arrives with no pointer down before it.
        _preClickOnState = toggle->IsOn();
        const auto& components = GetGameObject()->Components();
        // Whichever of the two components is met first ends the walk. A wrong order is only
        // logged; nothing is moved.
        for (auto& c : components) {
            if (c.get() == this) {
                Logging::Error("UIMyToggle on " + GetGameObject()->Name() + " comes before its Toggle");
                break;
            }
            if (c.get() == toggle) break;
        }
    }
    engine::Ref<UIMyToggle> self(this);
    _clickSubscription = _clicks.ThrottleFirst(UIMyButton::ThrottleSeconds)
                             .TakeUntilDestroy(this)
                             .Subscribe([self](const engine::Unit&) {
                                 if (auto* alive = self.Get()) alive->Compare();
                             });
}

void UIMyToggle::OnPointerDown(engine::PointerEventData& data) {
    auto* toggle = Toggle();
    if (data.Button != 0 || !toggle || !toggle->IsInteractable()) return;
    // Read on pointer down because by the time of the click the toggle has already changed.
    _preClickOnState = toggle->IsOn();
}

void UIMyToggle::OnPointerClick(engine::PointerEventData& data) {
    auto* toggle = Toggle();
    if (data.Button != 0 || !toggle || !toggle->IsInteractable()) return;
    _clicks.OnNext();
}

void UIMyToggle::Compare() {
    auto* toggle = Toggle();
    // A tab that was on at pointer down and is still on after the click ends here, with no event
    // and no feedback.
    if (!toggle || toggle->IsOn() == _preClickOnState) return;
    _subject.OnNext();
    ShellHooks::PlayTapFeedback(_hapticType, _audioType == AudioType::Selection);
}

void UIMyToggle::TurnOn() {
    if (auto* toggle = Toggle()) toggle->SetIsOn(true);
}

void UIMyToggle::OnDestroy() {
    _clickSubscription.Dispose();
    _subject.OnCompleted();
}

}  // namespace Game
