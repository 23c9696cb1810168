#pragma once
// The start scene's view: a turning spinner, the progress line, the version line, when start-up
// fails an error line with a retry button, and a notice the player dismisses with OK.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "game/shell/controls/UIMyButton.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Game::Startup {

class Loading : public engine::Component {
public:
    static constexpr float SpinDegreesPerSecond = -180.0f;
    struct Parts {
        engine::Transform* LoadingImage = nullptr;
        engine::Text* LoadingText = nullptr;
        engine::Text* VersionText = nullptr;
        engine::Text* ErrorText = nullptr;
        UIMyButton* RetryButton = nullptr;
        engine::Text* NoticeText = nullptr;
        UIMyButton* NoticeButton = nullptr;
    };
    void Setup(const Parts& parts);
    void SetLoadingText(const std::string& text);
    void SetVersionText(const std::string& text);
    void ShowError(const std::string& text);
    void HideError();
    bool IsErrorShown() const;
    std::function<void()> OnRetry;
    // Shown until the player taps OK.
    void ShowNotice(const std::string& text);
    void HideNotice();
    bool IsNoticeShown() const;

    std::string LoadingText() const;
    std::string VersionText() const;
    std::string ErrorText() const;
    UIMyButton* RetryButton() const { return _retryButton.Get(); }
    std::string NoticeText() const;
    UIMyButton* NoticeButton() const { return _noticeButton.Get(); }

protected:
    void Update() override;

private:
    engine::Ref<engine::Transform> _loadingImage;
    engine::Ref<engine::Text> _loadingText, _versionText, _errorText, _noticeText;
    engine::Ref<UIMyButton> _retryButton, _noticeButton;
    engine::Disposable _retrySubscription, _noticeSubscription;
};

}  // namespace Game::Startup
