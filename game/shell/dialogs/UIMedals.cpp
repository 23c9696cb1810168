/*
 * Shows three medal slots, each with either its medal or its hint text, chosen from the highest
 * difficulty earned. Show updates the slots before opening the dialog.
 */
#include "game/shell/dialogs/UIMedals.h"

#include "engine/core/GameObject.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

void UIMedals::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    for (std::size_t i = 0; i < 3; ++i) {
        _medals[i] = engine::Ref<engine::GameObject>(parts.Medals[i]);
        _hideTexts[i] = engine::Ref<engine::GameObject>(parts.HideTexts[i]);
    }
}

void UIMedals::Show(int difficulty) {
    for (std::size_t i = 0; i < 3; ++i) {
        // Lower medals count as earned too: 1 shows slots 0 and 1 and the hint in slot 2, while -1
        // shows three hints. The cast keeps the comparison signed; as an unsigned value, -1 would
        // exceed every index.
        const bool earned = difficulty >= static_cast<int>(i);
        if (auto* medal = _medals[i].Get()) medal->SetActive(earned);
        if (auto* text = _hideTexts[i].Get()) text->SetActive(!earned);
    }
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

void UIMedals::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UIMedals::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

bool UIMedals::IsMedalShown(int index) const {
    // A negative index becomes a huge unsigned value, so at() throws for it just as for 3 or more.
    auto* medal = _medals.at(static_cast<std::size_t>(index)).Get();
    return medal && medal->ActiveSelf();
}

}  // namespace Game
