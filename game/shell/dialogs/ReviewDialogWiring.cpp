/*
 * Holds the parts of a review prompt and puts handlers on them in two separate steps. Bind stores
 * the parts and adds nothing; AddHandlers then wires the thanks message and the buttons, and
 * ResetStars wires the stars. RemoveAllHandlers clears both kinds, so after it the stars need
 * ResetStars again, as AddHandlers doesn't touch them.
 */
#include "game/shell/dialogs/ReviewDialogWiring.h"

#include "game/foundation/core/ObjectUtils.h"

namespace Ostrinel::ReviewDialog {

using Game::SetActive;

void ReviewDialogWiring::Bind(std::vector<ReviewStarView*> starViews,
                              ThanksMessageViewController* thanksMessageViewController,
                              engine::GameObject* starDialogRoot, engine::GameObject* dialogRoot,
                              std::function<void()> onThanksClosed, std::vector<ButtonAction> buttons) {
    // Must run while the members still point at the old parts; after the assignments below, their
    // handlers could no longer be reached from here.
    RemoveAllHandlers();
    _starViews.clear();
    for (auto* star : starViews) _starViews.emplace_back(star);
    _thanksMessageViewController = engine::Ref<ThanksMessageViewController>(thanksMessageViewController);
    _starDialogRoot = engine::Ref<engine::GameObject>(starDialogRoot);
    _dialogRoot = engine::Ref<engine::GameObject>(dialogRoot);
    _onThanksClosed = std::move(onThanksClosed);
    _buttons.clear();
    _buttonActions.clear();
    for (auto& button : buttons) {
        // A null button keeps its slot, so _buttons[i] and _buttonActions[i] stay a pair.
        _buttons.emplace_back(button.Button);
        _buttonActions.push_back(std::move(button.OnClick));
    }
}

void ReviewDialogWiring::AddHandlers() {
    if (_handlersAdded) return;
    _handlersAdded = true;
    if (auto* thanks = _thanksMessageViewController.Get()) thanks->AddListener(_onThanksClosed);
    for (std::size_t i = 0; i < _buttons.size(); ++i)
        if (auto* button = _buttons[i].Get()) button->OnClick().AddListener(_buttonActions[i]);
}

void ReviewDialogWiring::RemoveAllHandlers() {
    for (auto& star : _starViews)
        if (auto* view = star.Get()) view->RemoveAllListeners();
    if (auto* thanks = _thanksMessageViewController.Get()) thanks->RemoveAllListeners();
    for (auto& button : _buttons)
        if (auto* b = button.Get()) b->OnClick().RemoveAllListeners();
    _handlersAdded = false;
}

void ReviewDialogWiring::SetDialogActive(bool active) { SetActive(_dialogRoot, active); }

void ReviewDialogWiring::SetStarDialogActive(bool active) { SetActive(_starDialogRoot, active); }

void ReviewDialogWiring::ResetStars(std::function<void(int)> onStar) {
    for (std::size_t i = 0; i < _starViews.size(); ++i) {
        auto* star = _starViews[i].Get();
        if (!star) continue;
        star->SetStarSprite(false);
        star->RemoveAllListeners();
        // The index is the slot in _starViews, counted from 0, and a missing star still uses up
        // its number. `onStar` must hold a function, as the tap calls it without a check.
        const int index = static_cast<int>(i);
        star->AddListener([onStar, index] { onStar(index); });
    }
}

// With five stars, 2 fills the first three and -1 empties the row.
void ReviewDialogWiring::FillStars(int index) {
    for (std::size_t i = 0; i < _starViews.size(); ++i)
        if (auto* star = _starViews[i].Get()) star->SetStarSprite(static_cast<int>(i) <= index);
}

void ReviewDialogWiring::ToggleThanks(bool shown) {
    if (auto* thanks = _thanksMessageViewController.Get()) thanks->ToggleMessageView(shown);
}

}  // namespace Ostrinel::ReviewDialog
