#pragma once

#include <functional>

#include "engine/rx/Disposable.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

class UIMyButton;
class UISimpleDialog;

// "No connection" with Retry and Home. Home runs OnHome and hides; Retry, like any other way of
// closing, only hides, which the play controller takes as a request to try again.
class UINetworkError : public SceneSingleton<UINetworkError> {
public:
    void Bind(UISimpleDialog* dialog, UIMyButton* homeButton, UIMyButton* retryButton = nullptr);
    void Show();
    bool IsShow() const;

    std::function<void()> OnHome;

private:
    engine::Ref<UISimpleDialog> _dialog;
    engine::Disposable _homeSubscription, _retrySubscription;
};

}  // namespace Game
