#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class BackKeyReceiver;
class Button;
}  // namespace engine

namespace Game {

class UIPanelAnimator;

// Shows and hides one panel through its animator, with optional close buttons and closing by
// the back key. IsShow changes at the call, not when the animation ends.
//
// The back key goes through engine::BackKeyDispatcher: a shown dialog with back closing enabled
// competes for presses, and each press closes only the topmost such dialog (or page).
class UISimpleDialog : public engine::Component {
public:
    // Plain buttons (no throttle, haptic or sound); either may be null. Wired once.
    void SetCloseButtons(engine::Button* topCloseButton, engine::Button* bottomCloseButton);

    void Show();
    // The shown pose applies in this frame.
    void ShowImmediately();
    void Hide();
    void HideImmediately();
    // OnClose (when set), then Hide when IsClosingCallHideMethod.
    void OnClickClose();

    bool IsShow() const { return _bShow; }

    bool BackButtonClosingEnabled() const { return _backButtonClosingEnabled; }
    void SetBackButtonClosingEnabled(bool value);
    bool IsClosingCallHideMethod() const { return _isClosingCallHideMethod; }
    void SetIsClosingCallHideMethod(bool value) { _isClosingCallHideMethod = value; }
    // Orders dialogs for the back key where canvas order and show order are not enough.
    void SetBackKeyPriority(int priority);

    std::function<void()> OnClose;

    UIPanelAnimator* Animator();
    engine::BackKeyReceiver* BackKey();

protected:
    void Awake() override;

private:
    void RefreshBackKey();

    bool _backButtonClosingEnabled = false;
    bool _isClosingCallHideMethod = true;
    bool _bShow = false;
    engine::Ref<UIPanelAnimator> _animator;
    engine::Ref<engine::BackKeyReceiver> _backKey;
};

}  // namespace Game
