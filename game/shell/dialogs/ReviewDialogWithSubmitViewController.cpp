#include "game/shell/dialogs/ReviewDialogWithSubmitViewController.h"

#include "game/foundation/core/ObjectUtils.h"
#include "game/services/device/NativeUtils.h"

namespace Ostrinel::ReviewDialog {

using Game::SetActive;

void ReviewDialogWithSubmitViewController::Setup(std::vector<ReviewStarView*> starViews,
                                                 ThanksMessageViewController* thanksMessageViewController,
                                                 engine::GameObject* starDialogRoot, engine::GameObject* dialogRoot,
                                                 engine::Button* submitButton, engine::Button* cancelButton,
                                                 int thresholdStarCount) {
    RemoveAllHandlers();
    _starViews.clear();
    for (auto* star : starViews) _starViews.emplace_back(star);
    _thanksMessageViewController = engine::Ref<ThanksMessageViewController>(thanksMessageViewController);
    _starDialogRoot = engine::Ref<engine::GameObject>(starDialogRoot);
    _dialogRoot = engine::Ref<engine::GameObject>(dialogRoot);
    _submitButton = engine::Ref<engine::Button>(submitButton);
    _cancelButton = engine::Ref<engine::Button>(cancelButton);
    _thresholdStarCount = thresholdStarCount;
    if (GetGameObject() && GetGameObject()->ActiveInHierarchy()) AddButtonHandlers();
}

void ReviewDialogWithSubmitViewController::AddButtonHandlers() {
    if (_handlersAdded) return;
    _handlersAdded = true;
    if (auto* thanks = _thanksMessageViewController.Get()) thanks->AddListener([this] { OnCloseButtonDown(); });
    if (auto* submit = _submitButton.Get()) submit->OnClick().AddListener([this] { OnSubmitButtonDown(); });
    if (auto* cancel = _cancelButton.Get()) cancel->OnClick().AddListener([this] { OnCancelButtonDown(); });
}

void ReviewDialogWithSubmitViewController::RemoveAllHandlers() {
    for (auto& star : _starViews)
        if (auto* view = star.Get()) view->RemoveAllListeners();
    if (auto* thanks = _thanksMessageViewController.Get()) thanks->RemoveAllListeners();
    if (auto* submit = _submitButton.Get()) submit->OnClick().RemoveAllListeners();
    if (auto* cancel = _cancelButton.Get()) cancel->OnClick().RemoveAllListeners();
    _handlersAdded = false;
}

void ReviewDialogWithSubmitViewController::OnEnable() { AddButtonHandlers(); }

void ReviewDialogWithSubmitViewController::OnDisable() { RemoveAllHandlers(); }

void ReviewDialogWithSubmitViewController::ShowDialog() {
    SetActive(_dialogRoot, true);
    SetActive(_starDialogRoot, true);
    for (std::size_t i = 0; i < _starViews.size(); ++i) {
        auto* star = _starViews[i].Get();
        if (!star) continue;
        star->SetStarSprite(false);
        star->RemoveAllListeners();
        const int index = static_cast<int>(i);
        star->AddListener([this, index] { TaskOnClick(index); });
    }
}

void ReviewDialogWithSubmitViewController::TaskOnClick(int id) {
    _lastIndex = id;
    for (std::size_t i = 0; i < _starViews.size(); ++i)
        if (auto* star = _starViews[i].Get()) star->SetStarSprite(static_cast<int>(i) <= id);
}

void ReviewDialogWithSubmitViewController::OnSubmitButtonDown() {
    if (_lastIndex > _thresholdStarCount - 1) Native::NativeUtils::OpenReview(Native::NativeUtils::ApplicationIdentifier());
    if (auto* thanks = _thanksMessageViewController.Get()) thanks->ToggleMessageView(true);
    SetActive(_starDialogRoot, false);
}

void ReviewDialogWithSubmitViewController::HideDialog() {
    if (OnClose) OnClose();
    SetActive(_starDialogRoot, false);
    if (auto* thanks = _thanksMessageViewController.Get()) thanks->ToggleMessageView(false);
    SetActive(_dialogRoot, false);
}

}  // namespace Ostrinel::ReviewDialog
