/*
 * Opens a connection error dialog and closes it from two buttons, each with its own subscription.
 * Callers learn that it has closed by polling IsShow().
 */
#include "game/shell/dialogs/UINetworkError.h"

#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

void UINetworkError::Bind(UISimpleDialog* dialog, UIMyButton* homeButton, UIMyButton* retryButton) {
    _dialog = engine::Ref<UISimpleDialog>(dialog);
    // Both are released before the null checks, so binding again without a button also drops its
    // old handler.
    _homeSubscription.Dispose();
    _retrySubscription.Dispose();
    engine::Ref<UINetworkError> self(this);
    if (retryButton)
        _retrySubscription = retryButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            auto* error = self.Get();
            if (auto* d = error ? error->_dialog.Get() : nullptr) d->Hide();
        });
    if (!homeButton) return;
    _homeSubscription = homeButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
        auto* error = self.Get();
        if (!error) return;
        // OnHome is read at tap time, so it may be assigned after Bind. It runs before the hide,
        // while IsShow() can still hold.
        if (auto onHome = error->OnHome) onHome();
        if (auto* d = error->_dialog.Get()) d->Hide();
    });
}

void UINetworkError::Show() {
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

bool UINetworkError::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

}  // namespace Game
