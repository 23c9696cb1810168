/*
 * Declares the component behind the settings view. Bind hands it raw pointers to its controls,
 * Show opens it with one argument per control or group of controls, and user actions leave through
 * the std::function members. The view stores no settings itself: current values come in as
 * arguments and changes go out as events.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class GameObject;
}

namespace Game {

class UIDifficultyToggle;
class UIMyButton;
class UISimpleDialog;
class UIToggle;

// The settings view: switches, buttons and the difficulty row, each reported as an event. What
// is offered and what the choices do is the handler's (UISettingDialogHandler).
class UISettingDialog : public engine::Component {
public:
    // Every pointer starts null, so a control the caller leaves out arrives at Bind as null and
    // not as garbage.
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIToggle* HapticToggle = nullptr;
        UIToggle* SoundToggle = nullptr;
        UIMyButton* PrivacyButton = nullptr;
        UIMyButton* ShareButton = nullptr;
        UIMyButton* QuitGameButton = nullptr;
        UIMyButton* RestartButton = nullptr;
        UIMyButton* GiveUpButton = nullptr;
        UIMyButton* CloseButton = nullptr;
        UIMyButton* SkipButton = nullptr;
        UIMyButton* RotationButton = nullptr;
        UIDifficultyToggle* DifficultyToggle = nullptr;
        engine::GameObject* Separator = nullptr;
        // The level-choice switches, shown with the difficulty row.
        UIToggle* RotationModeToggle = nullptr;
        UIToggle* GrayscaleModeToggle = nullptr;
    };
    // Wires every control once.
    void Bind(const Parts& parts);

    // UISettingDialogHandler passes stored values for bHaptic, bSound and difficulty, while the
    // remaining flags say what is offered. The bools sit side by side, so swapping two of them
    // still compiles.
    void Show(bool bHaptic, bool bSound, bool bShare, bool bQuitGame, bool bPrivacy, bool bGiveUp, bool bRestart,
              bool bSkip, bool bRotation, bool bDifficulty, Game::Difficulty difficulty, bool bSeparator);
    // Before Show: the rotation-mode and grayscale-mode switches, with their values.
    void SetModeSwitches(bool bShown, bool isRotationMode, bool isGrayscaleMode);
    void Hide();
    bool IsShow() const;

    // Each event has a single slot, so assigning it replaces the earlier listener.
    // UISettingDialogHandler fills these in its Awake.
    std::function<void(bool)> OnHapticChanged;
    std::function<void(bool)> OnSoundChanged;
    std::function<void()> OnPrivacyPolicy;
    std::function<void()> OnShare;
    std::function<void()> OnQuitGame;
    std::function<void()> OnRestart;
    std::function<void()> OnGiveUp;
    std::function<void()> OnSkip;
    // Carries no orientation, unlike the handler's event of the same name, which reports the
    // result of the turn.
    std::function<void()> OnChangedScreenOrientation;
    std::function<void(Game::Difficulty)> OnChangeDifficulty;
    std::function<void(bool)> OnChangeRotationMode;
    std::function<void(bool)> OnChangeGrayscaleMode;

    const Parts& Bound() const { return _parts; }

private:
    Parts _parts;
    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<UIToggle> _hapticToggle, _soundToggle, _rotationModeToggle, _grayscaleModeToggle;
    engine::Ref<UIMyButton> _privacyButton, _shareButton, _quitGameButton, _restartButton, _giveUpButton, _closeButton,
        _skipButton, _rotationButton;
    engine::Ref<UIDifficultyToggle> _difficultyToggle;
    engine::Ref<engine::GameObject> _separator;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
