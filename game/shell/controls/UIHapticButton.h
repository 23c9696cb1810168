#pragma once

#include "engine/core/Component.h"
#include "game/foundation/feedback/VibrationManager.h"

namespace Game {

// A haptic on every click of the plain button on its object: no throttle, no sound, no stream.
class UIHapticButton : public engine::Component {
public:
    UIHapticButton() = default;
    UIHapticButton(const UIHapticButton& other)
        : engine::Component(other), _hapticType(other._hapticType), _listenerId(other._listenerId) {}
    ENGINE_CLONEABLE(UIHapticButton)

    HapticType GetHapticType() const { return _hapticType; }
    void SetHapticType(HapticType type) { _hapticType = type; }

protected:
    void Awake() override;

private:
    HapticType _hapticType = HapticType::Selection;
    int _listenerId = 0;
};

}  // namespace Game
