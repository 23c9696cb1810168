#pragma once

// The review prompt with a submit button (nothing in the game opens it): stars fill up to the
// one tapped last; submitting a high rating opens this app's store page.

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/shell/dialogs/ReviewDialogWiring.h"
#include "game/shell/dialogs/ReviewStarView.h"
#include "game/shell/dialogs/ThanksMessageViewController.h"

namespace Ostrinel::ReviewDialog {

class ReviewDialogWithSubmitViewController : public engine::Component {
public:
    void Setup(std::vector<ReviewStarView*> starViews, ThanksMessageViewController* thanksMessageViewController,
               engine::GameObject* starDialogRoot, engine::GameObject* dialogRoot, engine::Button* submitButton,
               engine::Button* cancelButton, int thresholdStarCount = 3);

    void ShowDialog();
    void TaskOnClick(int id);
    void OnSubmitButtonDown();
    void HideDialog();
    void OnCloseButtonDown() { HideDialog(); }
    void OnCancelButtonDown() { HideDialog(); }

    int LastIndex() const { return _lastIndex; }
    std::function<void()> OnClose;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ReviewDialogWiring _wiring;
    int _thresholdStarCount = 3;
    int _lastIndex = 0;
};

}  // namespace Ostrinel::ReviewDialog
