/*
 * Shows the settings and turns each control into an event for the owner; it stores or applies no
 * setting itself. Bind connects the toggles and buttons to the matching handler members, and the
 * close button to Hide. Show and SetModeSwitches push the current values and visibility into the
 * controls. The owner reacts through the handlers and passes fresh values at the next Show.
 */
#include "game/shell/dialogs/UISettingDialog.h"

#include "engine/core/GameObject.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/controls/UIToggle.h"
#include "game/shell/levels/UIDifficultyToggle.h"

namespace Game {

void UISettingDialog::Bind(const Parts& p) {
    _parts = p;
    _dialog = engine::Ref<UISimpleDialog>(p.Dialog);
    _hapticToggle = engine::Ref<UIToggle>(p.HapticToggle);
    _soundToggle = engine::Ref<UIToggle>(p.SoundToggle);
    _rotationModeToggle = engine::Ref<UIToggle>(p.RotationModeToggle);
    _grayscaleModeToggle = engine::Ref<UIToggle>(p.GrayscaleModeToggle);
    _privacyButton = engine::Ref<UIMyButton>(p.PrivacyButton);
    _shareButton = engine::Ref<UIMyButton>(p.ShareButton);
    _quitGameButton = engine::Ref<UIMyButton>(p.QuitGameButton);
    _restartButton = engine::Ref<UIMyButton>(p.RestartButton);
    _giveUpButton = engine::Ref<UIMyButton>(p.GiveUpButton);
    _closeButton = engine::Ref<UIMyButton>(p.CloseButton);
    _skipButton = engine::Ref<UIMyButton>(p.SkipButton);
    _rotationButton = engine::Ref<UIMyButton>(p.RotationButton);
    _difficultyToggle = engine::Ref<UIDifficultyToggle>(p.DifficultyToggle);
    _separator = engine::Ref<engine::GameObject>(p.Separator);

    // Only the button taps need clearing. Each toggle has a single OnChanged slot, which the
    // assignments below replace.
    _subscriptions.Clear();
    engine::Ref<UISettingDialog> self(this);
    // The event is a pointer to a member, so the handler is read when the toggle changes: it can
    // be set or replaced after Bind, and an empty one is skipped. The stored lambda copies self
    // and event, as it outlives this call.
    auto wireToggle = [&](UIToggle* toggle, std::function<void(bool)> UISettingDialog::* event) {
        if (!toggle) return;
        toggle->OnChanged = [self, event](bool isOn) {
            if (auto* view = self.Get())
                if (auto handler = view->*event) handler(isOn);
        };
    };
    wireToggle(p.HapticToggle, &UISettingDialog::OnHapticChanged);
    wireToggle(p.SoundToggle, &UISettingDialog::OnSoundChanged);
    wireToggle(p.RotationModeToggle, &UISettingDialog::OnChangeRotationMode);
    wireToggle(p.GrayscaleModeToggle, &UISettingDialog::OnChangeGrayscaleMode);
    // Same late lookup as for the toggles, but through subscriptions. A null button is skipped, so
    // a layout may leave some out.
    auto wireButton = [&](UIMyButton* button, std::function<void()> UISettingDialog::* event) {
        if (!button) return;
        _subscriptions.Add(button->OnTapObservable().Subscribe([self, event](const engine::Unit&) {
            if (auto* view = self.Get())
                if (auto handler = view->*event) handler();
        }));
    };
    wireButton(p.PrivacyButton, &UISettingDialog::OnPrivacyPolicy);
    wireButton(p.ShareButton, &UISettingDialog::OnShare);
    wireButton(p.QuitGameButton, &UISettingDialog::OnQuitGame);
    wireButton(p.RestartButton, &UISettingDialog::OnRestart);
    wireButton(p.GiveUpButton, &UISettingDialog::OnGiveUp);
    wireButton(p.SkipButton, &UISettingDialog::OnSkip);
    wireButton(p.RotationButton, &UISettingDialog::OnChangedScreenOrientation);
    // Handled here without an event, so the owner learns of the closing through IsShow().
    if (p.CloseButton)
        _subscriptions.Add(p.CloseButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* view = self.Get()) view->Hide();
        }));
    // Wired apart from the other toggles because its handler takes a difficulty instead of a bool.
    if (p.DifficultyToggle)
        p.DifficultyToggle->OnChanged = [self](Game::Difficulty difficulty) {
            if (auto* view = self.Get())
                if (auto handler = view->OnChangeDifficulty) handler(difficulty);
        };
}

// The flags are easy to mix up at a call: bHaptic and bSound are the values of their toggles,
// while the other bools say whether a control is visible.
void UISettingDialog::Show(bool bHaptic, bool bSound, bool bShare, bool bQuitGame, bool bPrivacy, bool bGiveUp,
                           bool bRestart, bool bSkip, bool bRotation, bool bDifficulty, Game::Difficulty difficulty,
                           bool bSeparator) {
    if (auto* toggle = _hapticToggle.Get()) toggle->Set(bHaptic);
    if (auto* toggle = _soundToggle.Get()) toggle->Set(bSound);
    SetActive(_privacyButton, bPrivacy);
    SetActive(_shareButton, bShare);
    SetActive(_quitGameButton, bQuitGame);
    SetActive(_giveUpButton, bGiveUp);
    SetActive(_restartButton, bRestart);
    // When the button is shown, readiness is read once below. An ad that becomes ready while the
    // dialog is open does not enable the button through this method until the next Show.
    SetActive(_skipButton, bSkip);
    SetActive(_rotationButton, bRotation);
    // The level skip is paid with a rewarded ad.
    if (bSkip)
        if (auto* skip = _skipButton.Get()) skip->SetInteractable(ShellHooks::IsRewardReady());
    // The difficulty argument counts only when bDifficulty is true; otherwise the hidden toggle
    // keeps its earlier value.
    SetActive(_difficultyToggle, bDifficulty);
    if (bDifficulty)
        if (auto* toggle = _difficultyToggle.Get()) toggle->Set(difficulty);
    if (auto* separator = _separator.Get()) separator->SetActive(bSeparator);
    // Opened last, so the dialog appears with its controls already set.
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

// Show does not touch these two toggles, so they keep the state of the last call here. Call it
// whenever the modes or their availability change.
void UISettingDialog::SetModeSwitches(bool bShown, bool isRotationMode, bool isGrayscaleMode) {
    SetActive(_rotationModeToggle, bShown);
    SetActive(_grayscaleModeToggle, bShown);
    // Hidden toggles keep their old values, and the two mode arguments are ignored.
    if (!bShown) return;
    if (auto* toggle = _rotationModeToggle.Get()) toggle->Set(isRotationMode);
    if (auto* toggle = _grayscaleModeToggle.Get()) toggle->Set(isGrayscaleMode);
}

void UISettingDialog::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

// False also when no dialog is bound, so a caller waiting for the close is not held up.
bool UISettingDialog::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

}  // namespace Game
