#include "game/shell/controls/UIHapticButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/shell/ShellHooks.h"

namespace Game {

void UIHapticButton::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    // A copied button carries the original's listener under the same id: drop it, or the copy
    // would play the original's haptic as well.
    if (_listenerId) button->OnClick().RemoveListener(_listenerId);
    engine::Ref<UIHapticButton> self(this);
    _listenerId = button->OnClick().AddListener([self] {
        if (auto* haptic = self.Get()) ShellHooks::RequestHaptic(haptic->_hapticType);
    });
}

}  // namespace Game
