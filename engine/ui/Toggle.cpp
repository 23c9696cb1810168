/*
 * Holds an on/off state, shows it through a check graphic and keeps it in step with an optional
 * group. Clicks and setters meet in Set, which asks the group before switching off and tells it
 * after switching on. Membership follows the enabled state.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = _group.Get()) old->UnregisterToggle(this);
    _group = Ref<ToggleGroup>(group);
    // An inactive toggle is not registered yet; OnEnable does that later.
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        // A toggle that joins while on wins: the others in the group go off.
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic = Ref<Graphic>(graphic);
    ShowCheck();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* group = _group.Get()) group->RegisterToggle(this);
    ShowCheck();
}

void Toggle::OnDisable() {
    if (auto* group = _group.Get()) group->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.Button != 0 || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* group = _group.Get();
    bool grouped = group && group->IsActiveAndEnabled() && IsActiveAndEnabled();
    if (grouped && !value && _isOn && !group->AllowSwitchOff()) {
        // The last one on stays on.
        bool othersOn = false;
        for (Toggle* t : group->ActiveToggles())
            if (t != this) othersOn = true;
        // Leaves before anything changes, so no listener is called.
        if (!othersOn) return;
    }
    if (value == _isOn) return;
    _isOn = value;
    ShowCheck();
    // The state is already set here, and the others' off callbacks run before this toggle's own on
    // callback.
    if (grouped && value) group->NotifyToggleOn(this, notify);
    if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::ShowCheck() {
    // The check's own children (a caption drawn on the check mark) come and go with it.
    if (auto* graphic = _graphic.Get())
        for (auto* part : graphic->GetGameObject()->GetComponentsInChildren<Graphic>(true))
            part->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0);
}

}  // namespace engine
