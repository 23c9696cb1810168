#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/events/Event.h"

namespace engine {

// Raises OnClick when tapped (down and up over it, no drag between) while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    ENGINE_CLONEABLE(Button)

    Event<>& OnClick() { return _onClick; }
    void OnPointerClick(PointerEventData& data) override;

private:
    Event<> _onClick;
};

}  // namespace engine
