#pragma once

// The review prompt the game shows after a level: any star tap shows the thanks message; a high
// rating (index above the threshold - 1) also starts the store's in-app review flow, at most one
// at a time. Showing the prompt again replaces the stars' handlers rather than adding more.

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/clients/device/InAppReviewClient.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/dialogs/ReviewDialogWiring.h"
#include "game/shell/dialogs/ReviewStarView.h"
#include "game/shell/dialogs/ThanksMessageViewController.h"

namespace Ostrinel::ReviewDialog {

class ReviewDialogWithTapViewController : public Game::SceneSingleton<ReviewDialogWithTapViewController> {
public:
    void Setup(std::vector<ReviewStarView*> starViews, ThanksMessageViewController* thanksMessageViewController,
               engine::GameObject* starDialogRoot, engine::GameObject* dialogRoot, engine::Button* noThanksButton,
               engine::GameObject* background, int thresholdStarCount = 3);

    void ShowDialog();
    void TaskOnClick(int index);
    // True when the store's flow was launched without an error; false at once while one runs.
    engine::Task<bool> OpenReviewImpl();
    void HideDialog();
    void OnCloseButtonDown() { HideDialog(); }
    void OnCancelButtonDown() { HideDialog(); }

    bool RequestingOpenReview() const { return _requestingOpenReview; }
    std::function<void()> OnClose;

    // The store's review client every prompt uses (the local one by default); dropped on load.
    static engine::IInAppReviewClient& Client();
    static void SetClient(std::shared_ptr<engine::IInAppReviewClient> client);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Task<bool> RunReviewFlow(engine::Ref<ReviewDialogWithTapViewController> self,
                                            std::shared_ptr<engine::IInAppReviewClient> client);

    ReviewDialogWiring _wiring;
    engine::Ref<engine::GameObject> _background;
    int _thresholdStarCount = 3;
    bool _requestingOpenReview = false;
};

}  // namespace Ostrinel::ReviewDialog
