/*
 * Keeps the shown flag, the back key receiver and the animator in step for one panel. Each show or
 * hide call sets _bShow, lets RefreshBackKey copy it to the receiver, then sets a trigger on the
 * animator. Close buttons and the back key meet in OnClickClose. Animator and BackKey find or add
 * their components on first use, so a call that comes before Awake gets them too.
 */
#include "game/shell/controls/UISimpleDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/events/BackKeyReceiver.h"
#include "game/shell/controls/UIPanelAnimator.h"

namespace Game {

UIPanelAnimator* UISimpleDialog::Animator() {
    if (auto* animator = _animator.Get()) return animator;
    auto* object = GetGameObject();
    if (!object) return nullptr;
    auto* animator = object->GetComponent<UIPanelAnimator>();
    if (!animator) animator = object->AddComponent<UIPanelAnimator>();
    _animator = engine::Ref<UIPanelAnimator>(animator);
    return animator;
}

engine::BackKeyReceiver* UISimpleDialog::BackKey() {
    if (auto* receiver = _backKey.Get()) return receiver;
    auto* object = GetGameObject();
    if (!object) return nullptr;
    auto* receiver = object->GetComponent<engine::BackKeyReceiver>();
    if (!receiver) receiver = object->AddComponent<engine::BackKeyReceiver>();
    // Enabled only while shown, so the dialog shown last is the topmost of its canvas.
    receiver->SetEnabled(_bShow);
    engine::Ref<UISimpleDialog> self(this);
    (void)receiver->OnBack().AddListener([self] {
        if (auto* dialog = self.Get()) dialog->OnClickClose();
    });
    // Stored before RefreshBackKey runs, since that method calls BackKey while the reference is
    // empty and the two would call each other without end.
    _backKey = engine::Ref<engine::BackKeyReceiver>(receiver);
    RefreshBackKey();
    return receiver;
}

void UISimpleDialog::Awake() {
    Animator();
    BackKey();
}

// Each call adds listeners and takes none off, so a button passed twice would run OnClickClose
// twice per tap.
void UISimpleDialog::SetCloseButtons(engine::Button* topCloseButton, engine::Button* bottomCloseButton) {
    engine::Ref<UISimpleDialog> self(this);
    for (auto* button : {topCloseButton, bottomCloseButton})
        if (button)
            (void)button->OnClick().AddListener([self] {
                if (auto* dialog = self.Get()) dialog->OnClickClose();
            });
}

void UISimpleDialog::Show() {
    _bShow = true;
    RefreshBackKey();
    if (auto* animator = Animator()) animator->SetTrigger("Show");
}

void UISimpleDialog::ShowImmediately() {
    _bShow = true;
    RefreshBackKey();
    if (auto* animator = Animator()) {
        animator->SetTrigger("ShowImmediately");
        animator->ApplyTriggerNow();
    }
}

void UISimpleDialog::Hide() {
    _bShow = false;
    RefreshBackKey();
    if (auto* animator = Animator()) animator->SetTrigger("Hide");
}

// The pose waits for the animator's next update, as ApplyTriggerNow isn't called here.
void UISimpleDialog::HideImmediately() {
    _bShow = false;
    RefreshBackKey();
    if (auto* animator = Animator()) animator->SetTrigger("HideImmediately");
}

void UISimpleDialog::OnClickClose() {
    // Copied first, so the callback may replace or clear OnClose while it runs. The hide flag is
    // read afterwards, so the callback can still change it for this close.
    if (auto onClose = OnClose) onClose();
    if (_isClosingCallHideMethod) Hide();
}

void UISimpleDialog::SetBackButtonClosingEnabled(bool value) {
    _backButtonClosingEnabled = value;
    RefreshBackKey();
}

void UISimpleDialog::SetBackKeyPriority(int priority) {
    if (auto* receiver = BackKey()) receiver->SetPriority(priority);
}

void UISimpleDialog::RefreshBackKey() {
    auto* receiver = _backKey.Get();
    if (!receiver) {
        if (!GetGameObject()) return;
        receiver = BackKey();  // sets it up and comes back here
        return;
    }
    receiver->SetBackEnabled(_backButtonClosingEnabled);
    if (receiver->Enabled() != _bShow) receiver->SetEnabled(_bShow);
}

}  // namespace Game
