#pragma once

#include <functional>

#include "engine/rx/Disposable.h"
#include "game/foundation/SceneSingleton.h"

namespace Game {

class UIMyButton;
class UISimpleDialog;

// "No connection" with one Home button. Home runs OnHome and hides; other ways of closing run
// nothing.
class UINetworkError : public SceneSingleton<UINetworkError> {
public:
    void Bind(UISimpleDialog* dialog, UIMyButton* homeButton);
    void Show();
    bool IsShow() const;

    std::function<void()> OnHome;

private:
    engine::Ref<UISimpleDialog> _dialog;
    engine::Disposable _homeSubscription;
};

}  // namespace Game
