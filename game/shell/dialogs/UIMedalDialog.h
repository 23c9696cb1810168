#pragma once
// Announces the medal of a difficulty once its last main level is cleared: Close for Expert,
// Next for the others; either, or the back key, hides it.
#include "engine/rx/Disposable.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class Text;
}

namespace Game {
class UIMyButton;
class UISimpleDialog;

class UIMedalDialog : public SceneSingleton<UIMedalDialog> {
public:
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        engine::Text* Title = nullptr;
        UIMyButton* CloseButton = nullptr;
        UIMyButton* NextButton = nullptr;
    };
    void Setup(const Parts& parts);
    void Show(Game::Difficulty difficulty);
    void Hide();
    bool IsShow() const;
    bool IsNextShown() const;

private:
    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::Text> _title;
    engine::Ref<UIMyButton> _closeButton, _nextButton;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
