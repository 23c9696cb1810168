#pragma once

#include "engine/rx/Disposable.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

class UIMyButton;
class UISimpleDialog;

// The terms of service notice with a continue button.
class UITermsOfServiceDialog : public SceneSingleton<UITermsOfServiceDialog> {
public:
    void Setup(UISimpleDialog* dialog, UIMyButton* continueButton);
    void Show();
    void Hide();
    bool IsShow() const;

private:
    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<UIMyButton> _continueButton;
    engine::Disposable _subscription;
};

}  // namespace Game
