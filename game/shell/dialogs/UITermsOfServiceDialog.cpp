/*
 * Forwards showing and hiding to a simple dialog and closes it when the continue button is tapped.
 * Setup must come first; before it, Show and Hide do nothing and IsShow is false.
 */
#include "game/shell/dialogs/UITermsOfServiceDialog.h"

#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

void UITermsOfServiceDialog::Setup(UISimpleDialog* dialog, UIMyButton* continueButton) {
    _dialog = engine::Ref<UISimpleDialog>(dialog);
    _continueButton = engine::Ref<UIMyButton>(continueButton);
    // With no button the dialog still works, but only code can close it.
    if (!continueButton) return;
    engine::Ref<UITermsOfServiceDialog> self(this);
    _subscription = continueButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
        if (auto* screen = self.Get()) screen->Hide();
    });
}

void UITermsOfServiceDialog::Show() {
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

void UITermsOfServiceDialog::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UITermsOfServiceDialog::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

}  // namespace Game
