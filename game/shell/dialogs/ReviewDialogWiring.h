#pragma once

// What both review prompts share: the star row, the thanks message and the two roots, and the
// handlers on them. Each prompt says what its stars and buttons do; the wiring adds those
// handlers once while the prompt is enabled and takes every one off again.

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/shell/dialogs/ReviewStarView.h"
#include "game/shell/dialogs/ThanksMessageViewController.h"

namespace Ostrinel::ReviewDialog {

class ReviewDialogWiring {
public:
    struct ButtonAction {
        engine::Button* Button = nullptr;
        std::function<void()> OnClick;
    };

    // Takes the old parts' handlers off first. `onThanksClosed` runs when the thanks message is
    // closed; `buttons` are the prompt's own buttons.
    void Bind(std::vector<ReviewStarView*> starViews, ThanksMessageViewController* thanksMessageViewController,
              engine::GameObject* starDialogRoot, engine::GameObject* dialogRoot, std::function<void()> onThanksClosed,
              std::vector<ButtonAction> buttons);

    // Adds the thanks and button handlers unless they are on already.
    void AddHandlers();
    // Takes off every handler: the stars', the thanks message's and the buttons'.
    void RemoveAllHandlers();

    void SetDialogActive(bool active);
    void SetStarDialogActive(bool active);
    // Empties every star and points its tap at `onStar(index)` in place of any earlier handler.
    void ResetStars(std::function<void(int)> onStar);
    // Fills the stars up to and including `index`.
    void FillStars(int index);
    void ToggleThanks(bool shown);

private:
    std::vector<engine::Ref<ReviewStarView>> _starViews;
    engine::Ref<ThanksMessageViewController> _thanksMessageViewController;
    engine::Ref<engine::GameObject> _starDialogRoot;
    engine::Ref<engine::GameObject> _dialogRoot;
    std::function<void()> _onThanksClosed;
    std::vector<engine::Ref<engine::Button>> _buttons;
    std::vector<std::function<void()>> _buttonActions;
    bool _handlersAdded = false;
};

}  // namespace Ostrinel::ReviewDialog
