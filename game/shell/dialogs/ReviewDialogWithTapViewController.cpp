#include "game/shell/dialogs/ReviewDialogWithTapViewController.h"

#include "engine/core/Application.h"
#include "engine/clients/device/LocalInAppReviewClient.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/services/hub/ClientWait.h"

namespace Ostrinel::ReviewDialog {

using Game::SetActive;

namespace {

std::shared_ptr<engine::IInAppReviewClient>& s_client() {
    static std::shared_ptr<engine::IInAppReviewClient> client;
    return client;
}

ENGINE_ON_APPLICATION_LOAD("Ostrinel::ReviewDialog client", [] { s_client().reset(); });

}  // namespace

engine::IInAppReviewClient& ReviewDialogWithTapViewController::Client() {
    if (!s_client())
        s_client() = std::make_shared<engine::LocalInAppReviewClient>(engine::Application::PersistentDataPath() +
                                                                      "/review.jsonl");
    return *s_client();
}

void ReviewDialogWithTapViewController::SetClient(std::shared_ptr<engine::IInAppReviewClient> client) {
    s_client() = std::move(client);
}

void ReviewDialogWithTapViewController::Setup(std::vector<ReviewStarView*> starViews,
                                              ThanksMessageViewController* thanksMessageViewController,
                                              engine::GameObject* starDialogRoot, engine::GameObject* dialogRoot,
                                              engine::Button* noThanksButton, engine::GameObject* background,
                                              int thresholdStarCount) {
    RemoveAllHandlers();
    _starViews.clear();
    for (auto* star : starViews) _starViews.emplace_back(star);
    _thanksMessageViewController = engine::Ref<ThanksMessageViewController>(thanksMessageViewController);
    _starDialogRoot = engine::Ref<engine::GameObject>(starDialogRoot);
    _dialogRoot = engine::Ref<engine::GameObject>(dialogRoot);
    _noThanksButton = engine::Ref<engine::Button>(noThanksButton);
    _background = engine::Ref<engine::GameObject>(background);
    _thresholdStarCount = thresholdStarCount;
    if (GetGameObject() && GetGameObject()->ActiveInHierarchy()) AddCloseHandlers();
}

void ReviewDialogWithTapViewController::AddCloseHandlers() {
    if (_closeHandlersAdded) return;
    _closeHandlersAdded = true;
    if (auto* thanks = _thanksMessageViewController.Get()) thanks->AddListener([this] { HideDialog(); });
    if (auto* button = _noThanksButton.Get()) button->OnClick().AddListener([this] { HideDialog(); });
}

void ReviewDialogWithTapViewController::RemoveAllHandlers() {
    for (auto& star : _starViews)
        if (auto* view = star.Get()) view->RemoveAllListeners();
    if (auto* thanks = _thanksMessageViewController.Get()) thanks->RemoveAllListeners();
    if (auto* button = _noThanksButton.Get()) button->OnClick().RemoveAllListeners();
    _closeHandlersAdded = false;
}

void ReviewDialogWithTapViewController::OnEnable() { AddCloseHandlers(); }

void ReviewDialogWithTapViewController::OnDisable() { RemoveAllHandlers(); }

void ReviewDialogWithTapViewController::ShowDialog() {
    SetActive(_background, true);
    SetActive(_dialogRoot, true);
    SetActive(_starDialogRoot, true);
    if (auto* thanks = _thanksMessageViewController.Get()) thanks->ToggleMessageView(false);
    for (std::size_t i = 0; i < _starViews.size(); ++i) {
        auto* star = _starViews[i].Get();
        if (!star) continue;
        star->SetStarSprite(false);
        star->RemoveAllListeners();
        const int index = static_cast<int>(i);
        star->AddListener([this, index] { TaskOnClick(index); });
    }
}

void ReviewDialogWithTapViewController::TaskOnClick(int index) {
    if (index > _thresholdStarCount - 1) OpenReviewImpl().Forget();
    if (auto* thanks = _thanksMessageViewController.Get()) thanks->ToggleMessageView(true);
    SetActive(_starDialogRoot, false);
}

engine::Task<bool> ReviewDialogWithTapViewController::OpenReviewImpl() {
    if (_requestingOpenReview) return engine::Task<bool>::FromResult(false);
    _requestingOpenReview = true;
    Client();
    return RunReviewFlow(engine::Ref<ReviewDialogWithTapViewController>(this), s_client());
}

engine::Task<bool> ReviewDialogWithTapViewController::RunReviewFlow(
    engine::Ref<ReviewDialogWithTapViewController> self, std::shared_ptr<engine::IInAppReviewClient> client) {
    auto info = std::make_shared<std::optional<engine::ReviewInfoResult>>();
    client->RequestReviewInfo([info](engine::ReviewInfoResult result) { *info = std::move(result); });
    std::function<bool()> informed = [info] { return info->has_value(); };
    auto requesting = Game::WaitForClientAsync(std::move(informed), Game::ClientTimeoutSeconds);
    const bool answered = co_await requesting;
    bool launched = false;
    if (answered && (*info)->Info) {
        auto launch = std::make_shared<std::optional<std::optional<std::string>>>();
        client->LaunchReviewFlow(*(*info)->Info, [launch](std::optional<std::string> error) { *launch = error; });
        std::function<bool()> ended = [launch] { return launch->has_value(); };
        auto launching = Game::WaitForClientAsync(std::move(ended), Game::ClientTimeoutSeconds);
        const bool finished = co_await launching;
        launched = finished && !launch->value();
    }
    if (auto* controller = self.Get()) controller->_requestingOpenReview = false;
    co_return launched;
}

void ReviewDialogWithTapViewController::HideDialog() {
    if (OnClose) OnClose();
    SetActive(_starDialogRoot, false);
    SetActive(_dialogRoot, false);
    SetActive(_background, false);
}

}  // namespace Ostrinel::ReviewDialog
