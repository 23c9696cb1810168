/*
 * Flips its state at a tap and routes the change through Set, which switches the two objects,
 * stores the state and then calls OnChanged. A handler that calls Set without a condition would
 * therefore recurse without end.
 */
#include "game/shell/controls/UIToggle.h"

#include "engine/core/GameObject.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

void UIToggle::SetObjects(engine::GameObject* onObject, engine::GameObject* offObject) {
    _onObject = engine::Ref<engine::GameObject>(onObject);
    _offObject = engine::Ref<engine::GameObject>(offObject);
}

void UIToggle::Awake() {
    // Replaces the flag left by an earlier Set, so a starting state belongs after Awake.
    _bOn = true;
    _button = engine::Ref<UIMyButton>(GetComponent<UIMyButton>());
    if (auto* button = _button.Get()) {
        engine::Ref<UIToggle> self(this);
        _tapSubscription = button->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* toggle = self.Get()) toggle->Set(!toggle->_bOn);
        });
    }
}

void UIToggle::Set(bool bOn) {
    if (auto* on = _onObject.Get()) on->SetActive(bOn);
    if (auto* off = _offObject.Get()) off->SetActive(!bOn);
    _bOn = bOn;
    if (auto onChanged = OnChanged) onChanged(bOn);
}

}  // namespace Game
