#pragma once

#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Screen.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

class UISettingDialog;

// Decides what the settings view offers, applies and stores every change at once, and reports
// the game-level buttons (restart, give up, skip, share, quit) through its events, hiding the
// dialog after each. Sits on the view's object.
//
// The settings record is written only when a value really changes: opening the dialog re-applies
// haptics and sound but leaves the disk alone.
class UISettingDialogHandler : public SceneSingleton<UISettingDialogHandler> {
public:
    static constexpr float RotationPause = 0.3f;

    // Write-through over the settings record.
    static bool HapticEnabled();
    static void SetHapticEnabled(bool value);
    static bool SoundEnabled();
    static void SetSoundEnabled(bool value);
    static Game::Difficulty Difficulty();
    static void SetDifficulty(Game::Difficulty value);
    static bool IsRotationMode();
    static void SetIsRotationMode(bool value);
    static bool IsGrayscaleMode();
    static void SetIsGrayscaleMode(bool value);

    // Stored, then haptic output switched to match.
    static void SetHapticChanged(bool flg);
    // Stored, then all sound muted exactly when off.
    static void SetSoundChanged(bool flg);
    static void OnPrivacyPolicy();

    // Home: quit; in play: restart and give up, and skip when `canSkip` (usable only with a
    // rewarded ad ready). Privacy in the consent region, rotate on tablets, the difficulty row
    // (with the level-choice switches) at home for the "sltdiff" group.
    void Show(bool bInHome, bool canSkip);
    void Hide();
    bool IsShow() const;
    // Fade out, turn the screen a quarter, report, 0.3 s, fade in; the dialog stays open.
    void SetScreenOrientationChanged();
    bool IsRotating() const { return _rotating; }

    std::function<void()> OnGiveUp;
    std::function<void()> OnRestart;
    std::function<void()> OnSkip;
    std::function<void()> OnQuitGame;
    std::function<void()> OnShare;
    std::function<void(engine::ScreenOrientation)> OnChangedScreenOrientation;

    UISettingDialog* View() const;

protected:
    void Awake() override;

private:
    static engine::Task<void> RotateAsync(engine::Ref<UISettingDialogHandler> self, engine::CancellationToken token);
    void Raise(std::function<void()> UISettingDialogHandler::* event);

    engine::Ref<UISettingDialog> _uiSettingDialog;
    bool _rotating = false;
};

}  // namespace Game
