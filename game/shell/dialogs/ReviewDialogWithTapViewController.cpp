/*
 * Shows a star prompt in which the first tap is the answer: it brings up the thanks message, and a
 * high rating also starts an in-app review in the background. The review client is shared by all
 * instances through s_client and created on first use. OpenReviewImpl guards the request with
 * _requestingOpenReview, and RunReviewFlow clears that flag when it finishes. Setup must come
 * before ShowDialog, since it binds the controls.
 */
#include "game/shell/dialogs/ReviewDialogWithTapViewController.h"

#include "engine/clients/device/LocalInAppReviewClient.h"
#include "engine/core/Application.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/services/hub/ClientWait.h"

namespace Ostrinel::ReviewDialog {

using Game::SetActive;

namespace {

std::shared_ptr<engine::IInAppReviewClient>& s_client() {
    static std::shared_ptr<engine::IInAppReviewClient> client;
    return client;
}

// Dropping the client on load makes the next Client() call build the default one again, so a
// client set earlier does not carry over.
ENGINE_ON_APPLICATION_LOAD("Ostrinel::ReviewDialog client", [] { s_client().reset(); });

}  // namespace

engine::IInAppReviewClient& ReviewDialogWithTapViewController::Client() {
    if (!s_client())
        s_client() = std::make_shared<engine::LocalInAppReviewClient>(engine::Application::PersistentDataPath() +
                                                                      "/review.jsonl");
    return *s_client();
}

// Passing null is allowed: the next Client() call then creates the local client. A flow already
// running keeps the client it started with, because it holds its own shared pointer.
void ReviewDialogWithTapViewController::SetClient(std::shared_ptr<engine::IInAppReviewClient> client) {
    s_client() = std::move(client);
}

void ReviewDialogWithTapViewController::Setup(std::vector<ReviewStarView*> starViews,
                                              ThanksMessageViewController* thanksMessageViewController,
                                              engine::GameObject* starDialogRoot, engine::GameObject* dialogRoot,
                                              engine::Button* noThanksButton, engine::GameObject* background,
                                              int thresholdStarCount) {
    _wiring.Bind(std::move(starViews), thanksMessageViewController, starDialogRoot, dialogRoot,
                 [this] { HideDialog(); }, {{noThanksButton, [this] { HideDialog(); }}});
    _background = engine::Ref<engine::GameObject>(background);
    _thresholdStarCount = thresholdStarCount;
    if (GetGameObject() && GetGameObject()->ActiveInHierarchy()) _wiring.AddHandlers();
}

void ReviewDialogWithTapViewController::OnEnable() { _wiring.AddHandlers(); }

void ReviewDialogWithTapViewController::OnDisable() { _wiring.RemoveAllHandlers(); }

void ReviewDialogWithTapViewController::ShowDialog() {
    SetActive(_background, true);
    _wiring.SetDialogActive(true);
    _wiring.SetStarDialogActive(true);
    // HideDialog leaves the thanks message as it is, so it has to be cleared here or it would show
    // beside the stars next time.
    _wiring.ToggleThanks(false);
    _wiring.ResetStars([this](int index) { TaskOnClick(index); });
}

void ReviewDialogWithTapViewController::TaskOnClick(int index) {
    // With a threshold of 3, index 3 starts the review and index 2 does not. The task is not
    // awaited, so the thanks message appears without waiting for the store.
    if (index > _thresholdStarCount - 1) OpenReviewImpl().Forget();
    _wiring.ToggleThanks(true);
    _wiring.SetStarDialogActive(false);
}

engine::Task<bool> ReviewDialogWithTapViewController::OpenReviewImpl() {
    if (_requestingOpenReview) return engine::Task<bool>::FromResult(false);
    _requestingOpenReview = true;
    // Called for its side effect: it fills s_client() if empty, so the copy passed below is not
    // null.
    Client();
    return RunReviewFlow(engine::Ref<ReviewDialogWithTapViewController>(this), s_client());
}

// Static, with everything it needs passed in, so the coroutine does not touch the controller
// through this after a wait. The controller may be destroyed while the store is answering.
engine::Task<bool> ReviewDialogWithTapViewController::RunReviewFlow(
    engine::Ref<ReviewDialogWithTapViewController> self, std::shared_ptr<engine::IInAppReviewClient> client) {
    // The result lives in shared storage because the callback may come after the wait has given
    // up; it then still writes to valid memory.
    auto info = std::make_shared<std::optional<engine::ReviewInfoResult>>();
    client->RequestReviewInfo([info](engine::ReviewInfoResult result) { *info = std::move(result); });
    std::function<bool()> informed = [info] { return info->has_value(); };
    auto requesting = Game::WaitForClientAsync(std::move(informed), Game::ClientTimeoutSeconds);
    const bool answered = co_await requesting;
    bool launched = false;
    if (answered && (*info)->Info) {
        // The outer optional says whether the flow has ended, the inner one whether it failed.
        // Success stores an engaged outer value holding an empty inner one, so has_value() is true
        // and !launch->value() gives true.
        auto launch = std::make_shared<std::optional<std::optional<std::string>>>();
        client->LaunchReviewFlow(*(*info)->Info, [launch](std::optional<std::string> error) { *launch = error; });
        std::function<bool()> ended = [launch] { return launch->has_value(); };
        auto launching = Game::WaitForClientAsync(std::move(ended), Game::ClientTimeoutSeconds);
        const bool finished = co_await launching;
        launched = finished && !launch->value();
    }
    // Reached also when no info arrived or the launch failed, so that a later tap can ask again.
    if (auto* controller = self.Get()) controller->_requestingOpenReview = false;
    co_return launched;
}

void ReviewDialogWithTapViewController::HideDialog() {
    if (OnClose) OnClose();
    _wiring.SetStarDialogActive(false);
    _wiring.SetDialogActive(false);
    SetActive(_background, false);
}

}  // namespace Ostrinel::ReviewDialog
