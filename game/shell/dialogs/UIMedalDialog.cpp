/*
 * Fills in and opens the medal announcement for one difficulty. Setup stores the controls and
 * makes both buttons call Hide; Show then sets the title and picks the button before opening the
 * dialog. Opening, closing and the visible state are left to the UISimpleDialog.
 */
#include "game/shell/dialogs/UIMedalDialog.h"

#include "engine/base/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

void UIMedalDialog::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _title = engine::Ref<engine::Text>(parts.Title);
    _closeButton = engine::Ref<UIMyButton>(parts.CloseButton);
    _nextButton = engine::Ref<UIMyButton>(parts.NextButton);
    // The handlers capture a Ref rather than this, so a tap after the dialog is gone does nothing.
    engine::Ref<UIMedalDialog> self(this);
    for (auto* button : {parts.CloseButton, parts.NextButton})
        if (button)
            _subscriptions.Add(button->OnTapObservable().Subscribe([self](const engine::Unit&) {
                if (auto* dialog = self.Get()) dialog->Hide();
            }));
}

void UIMedalDialog::Show(Difficulty difficulty) {
    if (auto* title = _title.Get()) title->SetText(engine::EnumName(difficulty) + " medal!");
    // The two conditions are opposites, so one button is offered at a time: close for Expert, next
    // otherwise.
    if (auto* close = _closeButton.Get()) close->GetGameObject()->SetActive(difficulty == Difficulty::Expert);
    if (auto* next = _nextButton.Get()) next->GetGameObject()->SetActive(difficulty != Difficulty::Expert);
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

void UIMedalDialog::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UIMedalDialog::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

bool UIMedalDialog::IsNextShown() const {
    auto* next = _nextButton.Get();
    // Looks at the button's own flag only; whether the dialog is open is a question for IsShow.
    return next && next->GetGameObject()->ActiveSelf();
}

}  // namespace Game
