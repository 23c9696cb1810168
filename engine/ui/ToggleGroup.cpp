/*
 * Keeps a list of registered toggles and switches them so that one being on turns the others off.
 * Toggles register themselves and report through NotifyToggleOn, which writes their state
 * directly, as going through Toggle::Set would apply the group's rules again.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Returns a separate list in registration order without dead references, so listeners may register
// or unregister toggles while a caller loops over it.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : _toggles)
        if (auto* toggle = t.Get()) out.push_back(toggle);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& t : _toggles)
        if (t.Get() == toggle) return;
    _toggles.push_back(Ref<Toggle>(toggle));
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* other : Toggles()) {
        if (other == toggle || !other->IsOn()) continue;
        // Bypasses the "last one on" rule: `toggle` is on now.
        other->_isOn = false;
        other->ShowCheck();
        if (notify) other->_onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : Toggles())
        if (t->IsOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

// Ignores AllowSwitchOff, so the group can end up with none on.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : Toggles()) {
        if (!t->IsOn()) continue;
        t->_isOn = false;
        t->ShowCheck();
        if (notify) t->_onValueChanged.Invoke(false);
    }
}

void ToggleGroup::EnsureValidState() {
    auto toggles = Toggles();
    if (!_allowSwitchOff && !AnyTogglesOn() && !toggles.empty()) {
        // Goes through the normal setter, so listeners hear the change.
        toggles.front()->SetIsOn(true);
        return;
    }
    auto on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(on.front());
}

}  // namespace engine
