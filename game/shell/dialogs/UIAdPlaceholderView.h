#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"

namespace engine {
class CanvasGroup;
class LocalAdMediationClient;
class Text;
}  // namespace engine

namespace Game {

class UIMyButton;

// The windowed stand-in for a full-screen ad of the local ad client: a plain panel over
// everything with the ad's kind, a countdown to the moment the client ends it by itself, and a
// close button that ends it as a player would. Shown exactly while the client has an ad on show.
class UIAdPlaceholderView : public engine::Component {
public:
    struct Parts {
        engine::CanvasGroup* CanvasGroup = nullptr;
        engine::Text* TitleText = nullptr;
        engine::Text* CountdownText = nullptr;
        UIMyButton* CloseButton = nullptr;
    };
    void Bind(const Parts& parts, std::shared_ptr<engine::LocalAdMediationClient> client);

    bool IsShown() const { return _shown; }

protected:
    void Update() override;

private:
    void Refresh();

    std::weak_ptr<engine::LocalAdMediationClient> _client;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _titleText, _countdownText;
    engine::Disposable _closeSubscription;
    bool _shown = false;
};

}  // namespace Game
