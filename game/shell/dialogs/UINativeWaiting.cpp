/*
 * Passes each call on to one bound dialog; while none is bound, Show and Hide do nothing and
 * IsShow() is false.
 */
#include "game/shell/dialogs/UINativeWaiting.h"

#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

void UINativeWaiting::Bind(UISimpleDialog* dialog) { _dialog = engine::Ref<UISimpleDialog>(dialog); }

void UINativeWaiting::Show() {
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
}

void UINativeWaiting::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UINativeWaiting::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

}  // namespace Game
