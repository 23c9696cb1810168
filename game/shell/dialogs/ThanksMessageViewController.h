#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Ostrinel::ReviewDialog {

// The thanks message of the review prompt, with its close button.
class ThanksMessageViewController : public engine::Component {
public:
    void Setup(engine::GameObject* messageObject, engine::Button* closeButton);

    void ToggleMessageView(bool isEnable);
    bool IsMessageShown() const;
    void AddListener(std::function<void()> action);
    void RemoveAllListeners();
    int ListenerCount() const;

private:
    engine::Ref<engine::GameObject> _messageObject;
    engine::Ref<engine::Button> _closeButton;
};

}  // namespace Ostrinel::ReviewDialog
