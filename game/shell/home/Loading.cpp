/*
 * Drives the start scene's widgets through the handles that Setup stores. Methods look a handle up
 * at the time of the call and tolerate a widget that is not there, so a view with some parts
 * missing still works. The error line and the notice are separate pairs of text and button, shown
 * and hidden independently; a tap on retry runs OnRetry, while a tap on the notice button hides
 * the notice.
 */
#include "game/shell/home/Loading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game::Startup {

void Loading::Setup(const Parts& parts) {
    _loadingImage = engine::Ref<engine::Transform>(parts.LoadingImage);
    _loadingText = engine::Ref<engine::Text>(parts.LoadingText);
    _versionText = engine::Ref<engine::Text>(parts.VersionText);
    _errorText = engine::Ref<engine::Text>(parts.ErrorText);
    _retryButton = engine::Ref<UIMyButton>(parts.RetryButton);
    if (parts.RetryButton) {
        engine::Ref<Loading> self(this);
        _retrySubscription = parts.RetryButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            // OnRetry is read at the tap, so it may be assigned after Setup, and an empty one does
            // nothing. The call runs on a copy, so a handler that replaces OnRetry does not
            // destroy the function being run.
            if (auto* loading = self.Get())
                if (auto retry = loading->OnRetry) retry();
        });
    }
    _noticeText = engine::Ref<engine::Text>(parts.NoticeText);
    _noticeButton = engine::Ref<UIMyButton>(parts.NoticeButton);
    if (parts.NoticeButton) {
        engine::Ref<Loading> self(this);
        _noticeSubscription = parts.NoticeButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* loading = self.Get()) loading->HideNotice();
        });
    }
    HideError();
    HideNotice();
}

void Loading::Update() {
    if (auto* image = _loadingImage.Get()) {
        auto angles = image->LocalEulerAngles();
        // Scaled by frame time, so the speed does not depend on the frame rate: a frame of 1/30 s
        // turns the image by -6 degrees, a full turn every two seconds.
        angles.z += engine::Time::DeltaTime() * SpinDegreesPerSecond;
        image->SetLocalEulerAngles(angles);
    }
}

void Loading::SetLoadingText(const std::string& text) {
    if (auto* label = _loadingText.Get()) label->SetText(text);
}

void Loading::SetVersionText(const std::string& text) {
    if (auto* label = _versionText.Get()) label->SetText(text);
}

void Loading::ShowError(const std::string& text) {
    if (auto* label = _errorText.Get()) {
        label->SetText(text);
        label->GetGameObject()->SetActive(true);
    }
    if (auto* retry = _retryButton.Get()) retry->GetGameObject()->SetActive(true);
}

void Loading::HideError() {
    if (auto* label = _errorText.Get()) label->GetGameObject()->SetActive(false);
    if (auto* retry = _retryButton.Get()) retry->GetGameObject()->SetActive(false);
}

// Reads the label alone: without one this is false even while the retry button is shown.
bool Loading::IsErrorShown() const {
    auto* label = _errorText.Get();
    return label && label->GetGameObject()->ActiveSelf();
}

void Loading::ShowNotice(const std::string& text) {
    auto* label = _noticeText.Get();
    auto* button = _noticeButton.Get();
    // Without its OK button the notice could never be dismissed: the start goes on instead.
    if (!label || !button) return;
    label->SetText(text);
    label->GetGameObject()->SetActive(true);
    button->GetGameObject()->SetActive(true);
}

// The text is left in place, so NoticeText still returns it after the notice is hidden.
void Loading::HideNotice() {
    if (auto* label = _noticeText.Get()) label->GetGameObject()->SetActive(false);
    if (auto* button = _noticeButton.Get()) button->GetGameObject()->SetActive(false);
}

// Start-up waits while this is true, so a label that is gone gives false and ends the wait.
bool Loading::IsNoticeShown() const {
    auto* label = _noticeText.Get();
    return label && label->GetGameObject()->ActiveSelf();
}

std::string Loading::NoticeText() const {
    auto* label = _noticeText.Get();
    return label ? label->GetText() : std::string();
}

std::string Loading::LoadingText() const {
    auto* label = _loadingText.Get();
    return label ? label->GetText() : std::string();
}
std::string Loading::VersionText() const {
    auto* label = _versionText.Get();
    return label ? label->GetText() : std::string();
}
std::string Loading::ErrorText() const {
    auto* label = _errorText.Get();
    return label ? label->GetText() : std::string();
}

}  // namespace Game::Startup
