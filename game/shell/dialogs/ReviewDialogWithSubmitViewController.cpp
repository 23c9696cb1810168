/*
 * Shows a star prompt in which a tap only marks a rating and the submit button acts on it. Setup
 * hands the controls and callbacks to _wiring, which must happen before ShowDialog uses them.
 * TaskOnClick stores the tapped index in _lastIndex, and OnSubmitButtonDown later compares it with
 * the threshold. Closing and cancelling both end in HideDialog.
 */
#include "game/shell/dialogs/ReviewDialogWithSubmitViewController.h"

#include "game/services/device/NativeUtils.h"

namespace Ostrinel::ReviewDialog {

void ReviewDialogWithSubmitViewController::Setup(std::vector<ReviewStarView*> starViews,
                                                 ThanksMessageViewController* thanksMessageViewController,
                                                 engine::GameObject* starDialogRoot, engine::GameObject* dialogRoot,
                                                 engine::Button* submitButton, engine::Button* cancelButton,
                                                 int thresholdStarCount) {
    _wiring.Bind(std::move(starViews), thanksMessageViewController, starDialogRoot, dialogRoot,
                 [this] { OnCloseButtonDown(); },
                 {{submitButton, [this] { OnSubmitButtonDown(); }}, {cancelButton, [this] { OnCancelButtonDown(); }}});
    _thresholdStarCount = thresholdStarCount;
    // Covers an object that is already active when Setup runs; for an inactive one, OnEnable adds
    // the handlers later.
    if (GetGameObject() && GetGameObject()->ActiveInHierarchy()) _wiring.AddHandlers();
}

void ReviewDialogWithSubmitViewController::OnEnable() { _wiring.AddHandlers(); }

void ReviewDialogWithSubmitViewController::OnDisable() { _wiring.RemoveAllHandlers(); }

void ReviewDialogWithSubmitViewController::ShowDialog() {
    _wiring.SetDialogActive(true);
    _wiring.SetStarDialogActive(true);
    _wiring.ResetStars([this](int index) { TaskOnClick(index); });
}

void ReviewDialogWithSubmitViewController::TaskOnClick(int id) {
    _lastIndex = id;
    _wiring.FillStars(id);
}

void ReviewDialogWithSubmitViewController::OnSubmitButtonDown() {
    // With a threshold of 3 the test is index > 2, so index 3 opens the store page and index 2
    // does not. The thanks message follows in both cases.
    if (_lastIndex > _thresholdStarCount - 1)
        Native::NativeUtils::OpenReview(Native::NativeUtils::ApplicationIdentifier());
    _wiring.ToggleThanks(true);
    _wiring.SetStarDialogActive(false);
}

void ReviewDialogWithSubmitViewController::HideDialog() {
    // OnClose runs while the dialog is still up, and is tested first because calling an empty
    // std::function throws.
    if (OnClose) OnClose();
    _wiring.SetStarDialogActive(false);
    _wiring.ToggleThanks(false);
    _wiring.SetDialogActive(false);
}

}  // namespace Ostrinel::ReviewDialog
