#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/events/Event.h"

namespace engine {

class ToggleGroup;

// On or off; a tap flips it. OnValueChanged hears real changes only. In a group that does not
// allow switching off, the toggle that is on stays on when tapped.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ENGINE_CLONEABLE(Toggle)

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    // Shown while on (a check mark), by its fade alpha, with the graphics below it.
    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    Event<bool>& OnValueChanged() { return _onValueChanged; }
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowCheck();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
    Event<bool> _onValueChanged;
};

}  // namespace engine
