/*
 * Passes on clicks of button 0 only, and only while interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.Button != 0 || !IsInteractable()) return;
    _onClick.Invoke();
}

}  // namespace engine
