/*
 * Connects the settings view to the saved settings record and to the game. Awake wires the view's
 * events: switches and the difficulty choice go to static setters that end in Store, while the
 * game-level buttons go through Raise, which calls the matching event and closes the dialog. Show
 * reads the record, the device and the remote settings to decide what the view offers. Rotation
 * runs as a coroutine, and _rotating keeps a second one from starting meanwhile.
 */
#include "game/shell/dialogs/UISettingDialogHandler.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "game/foundation/core/DeviceUtilities.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/VibrationManager.h"
#include "game/foundation/save_data/SettingDataSaver.h"
#include "game/services/hub/RemoteSettings.h"
#include "game/services/hub/SDKProvider.h"
#include "game/shell/controls/UIScreen.h"
#include "game/shell/dialogs/UISettingDialog.h"
#include "game/shell/effects/UIGemAnimation.h"

namespace Game {

namespace {
// Returns a reference to the live record, so a write through it is seen by the next read even
// before Save.
SaveData::SettingData& Settings() { return SaveData::SettingDataSaver::Instance().Data(); }

// The member pointer picks the field, so one compare-then-save path serves every setting here. T
// is deduced from both arguments, so the value's type must match the field's exactly.
template <class T>
void Store(T SaveData::SettingData::* field, T value) {
    auto& settings = Settings();
    if (settings.*field == value) return;
    settings.*field = value;
    SaveData::SettingDataSaver::Instance().Save();
}
}  // namespace

bool UISettingDialogHandler::HapticEnabled() { return Settings().HapticEnabled; }
void UISettingDialogHandler::SetHapticEnabled(bool value) { Store(&SaveData::SettingData::HapticEnabled, value); }
bool UISettingDialogHandler::SoundEnabled() { return Settings().SoundEnabled; }
void UISettingDialogHandler::SetSoundEnabled(bool value) { Store(&SaveData::SettingData::SoundEnabled, value); }
Game::Difficulty UISettingDialogHandler::Difficulty() { return Settings().Difficulty; }
void UISettingDialogHandler::SetDifficulty(Game::Difficulty value) { Store(&SaveData::SettingData::Difficulty, value); }
bool UISettingDialogHandler::IsRotationMode() { return Settings().IsRotationMode; }
void UISettingDialogHandler::SetIsRotationMode(bool value) { Store(&SaveData::SettingData::IsRotationMode, value); }
bool UISettingDialogHandler::IsGrayscaleMode() { return Settings().IsGrayscaleMode; }
void UISettingDialogHandler::SetIsGrayscaleMode(bool value) { Store(&SaveData::SettingData::IsGrayscaleMode, value); }

// The output is switched even when Store finds the value unchanged, so passing the stored value
// brings the device back in line with the record.
void UISettingDialogHandler::SetHapticChanged(bool flg) {
    SetHapticEnabled(flg);
    VibrationManager::SetHapticsActive(flg);
}

void UISettingDialogHandler::SetSoundChanged(bool flg) {
    SetSoundEnabled(flg);
    // The sense flips here: flg means sound on, so true becomes SetMute(false).
    AudioManager::Instance().SetMute(!flg);
    // The claim effect's coin loop plays on a source of its own.
    if (auto* claim = UIGemAnimation::Instance()) claim->SetLoopMute(!flg);
}

void UISettingDialogHandler::OnPrivacyPolicy() { SDKProvider::Instance().GDPR().ShowDynamic(); }

// Expects the view on the same object. Without one the reference stays empty, Show and Hide do
// nothing and IsShow returns false.
void UISettingDialogHandler::Awake() {
    auto* view = GetComponent<UISettingDialog>();
    _uiSettingDialog = engine::Ref<UISettingDialog>(view);
    if (!view) return;
    // Callbacks that need the handler hold this reference instead of a bare this, so an event
    // raised after the handler is gone finds null and does nothing.
    engine::Ref<UISettingDialogHandler> self(this);
    view->OnHapticChanged = [](bool isOn) { SetHapticChanged(isOn); };
    view->OnSoundChanged = [](bool isOn) { SetSoundChanged(isOn); };
    // Does not pass through Raise, so nothing here closes the dialog when the privacy form is
    // opened.
    view->OnPrivacyPolicy = [] { OnPrivacyPolicy(); };
    view->OnChangeDifficulty = [](Game::Difficulty difficulty) { SetDifficulty(difficulty); };
    view->OnChangeRotationMode = [](bool isOn) { SetIsRotationMode(isOn); };
    view->OnChangeGrayscaleMode = [](bool isOn) { SetIsGrayscaleMode(isOn); };
    // Builds a view callback for one of the handler's events. The member pointer is followed at
    // tap time, so a listener assigned after Awake is still called.
    auto raise = [self](std::function<void()> UISettingDialogHandler::* event) {
        return [self, event] {
            if (auto* handler = self.Get()) handler->Raise(event);
        };
    };
    view->OnShare = raise(&UISettingDialogHandler::OnShare);
    view->OnQuitGame = raise(&UISettingDialogHandler::OnQuitGame);
    view->OnGiveUp = raise(&UISettingDialogHandler::OnGiveUp);
    view->OnRestart = raise(&UISettingDialogHandler::OnRestart);
    view->OnSkip = raise(&UISettingDialogHandler::OnSkip);
    view->OnChangedScreenOrientation = [self] {
        if (auto* handler = self.Get()) handler->SetScreenOrientationChanged();
    };
}

// Works on a copy of the event, so the listener may reassign the event while it runs. Hide follows
// even when no listener is set, and it also closes the dialog again if the listener reopened it.
void UISettingDialogHandler::Raise(std::function<void()> UISettingDialogHandler::* event) {
    if (auto action = this->*event) action();
    Hide();
}

// In play with canSkip true, give up, restart and skip are offered, but not quit or the difficulty
// row. At home canSkip has no effect.
void UISettingDialogHandler::Show(bool bInHome, bool canSkip) {
    auto* view = _uiSettingDialog.Get();
    if (!view) return;
    auto& hub = SDKProvider::Instance();
    // Initialization is tested first, so the consent service is not asked before the hub is ready;
    // until then the privacy button is not offered.
    const bool privacy = hub.IsInitialized() && hub.GDPR().IsGDPRTarget();
    const bool rotation = hub.Max().IsTablet();
    // The remote key is looked up only at home. The one result governs the mode switches, the
    // difficulty row and the separator, so they appear together.
    const bool difficultyRow = bInHome && RemoteSettings::IsAbKey(AbKeys::sltdiff);
    view->SetModeSwitches(difficultyRow, IsRotationMode(), IsGrayscaleMode());
    // The literal false is bShare, so the share button is not offered from here.
    view->Show(HapticEnabled(), SoundEnabled(), false, bInHome, privacy, !bInHome, !bInHome, !bInHome && canSkip,
               rotation, difficultyRow, Difficulty(), difficultyRow);
}

void UISettingDialogHandler::Hide() {
    if (auto* view = _uiSettingDialog.Get()) view->Hide();
}

UISettingDialog* UISettingDialogHandler::View() const { return _uiSettingDialog.Get(); }

bool UISettingDialogHandler::IsShow() const {
    auto* view = _uiSettingDialog.Get();
    return view && view->IsShow();
}

void UISettingDialogHandler::SetScreenOrientationChanged() {
    // A second tap while the screen turns would cut the first turn's fade short.
    if (_rotating) return;
    _rotating = true;
    // The task is not awaited; the token cancels its waits when this component is destroyed.
    RotateAsync(engine::Ref<UISettingDialogHandler>(this), GetCancellationTokenOnDestroy()).Forget();
}

// Static, with the handler held by reference, because the coroutine can outlast the handler. After
// any co_await the handler must be fetched again through self.
engine::Task<void> UISettingDialogHandler::RotateAsync(engine::Ref<UISettingDialogHandler> self,
                                                       engine::CancellationToken token) {
    // Without a UIScreen the turn still happens, only without the fade.
    engine::Ref<UIScreen> screen(UIScreen::Instance());
    try {
        if (screen) {
            auto fade = screen->FadeOutAsync(token);
            co_await fade;
        }
        // Turned only once the fade-out has finished, so the layout change happens behind the
        // cover.
        const engine::ScreenOrientation orientation = DeviceUtilities::RotateScreen();
        if (auto* handler = self.Get())
            if (auto report = handler->OnChangedScreenOrientation) report(orientation);
        auto pause = engine::Delay(RotationPause, engine::DelayType::DeltaTime, token);
        co_await pause;
    } catch (const engine::OperationCanceledException&) {
    }
    // Also after a cancel: a cover left up would block every tap.
    if (auto* s = screen.Get()) s->FadeIn();
    // Reached after a cancel too, since the catch swallows it. If the flag stayed set, later taps
    // on the rotation button would be ignored.
    if (auto* handler = self.Get()) handler->_rotating = false;
}

}  // namespace Game
