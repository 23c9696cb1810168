#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"

namespace engine {
class GameObject;
}

namespace Game {

class UIMyButton;

// A two-state switch drawn as an on object and an off object, flipped by the UIMyButton on its
// own object. Every Set reports, also when the state stays and also when code calls it.
class UIToggle : public engine::Component {
public:
    void SetObjects(engine::GameObject* onObject, engine::GameObject* offObject);

    bool IsOn() const { return _bOn; }
    void Set(bool bOn);

    std::function<void(bool)> OnChanged;

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> _onObject;
    engine::Ref<engine::GameObject> _offObject;
    // On at creation, without touching the objects.
    bool _bOn = true;
    engine::Ref<UIMyButton> _button;
    engine::Disposable _tapSubscription;
};

}  // namespace Game
