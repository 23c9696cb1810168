#pragma once

// The screens the play controller drives: the in-play header, the result screen, the settings,
// message, network-error, load-error, skin and event achievement dialogs, the short-ad label,
// the home's page header, the background and the board frame. The controller reaches the
// scene's own screens through ShellPlayScreenPort unless it is handed another set; this base has
// no screen at all (every dialog reads as closed at once).

#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/core/Screen.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/services/analytics/PictureRating.h"

namespace Game {

// The buttons of the screens, as the controller wires them at creation (one slot each).
struct PlayScreenCallbacks {
    std::function<void()> OnHintClick;
    std::function<void()> OnSkinClick;
    std::function<void()> OnSettingClick;
    std::function<void()> OnResultReplay;
    std::function<void()> OnResultStopReplay;
    std::function<void()> OnResultShare;
    std::function<void()> OnSettingRestart;
    std::function<void()> OnSettingGiveUp;
    std::function<void()> OnSettingSkip;
    std::function<void()> OnSettingShare;
    std::function<void(engine::ScreenOrientation)> OnChangedScreenOrientation;
    std::function<void()> OnNetworkErrorHome;
};

class PlayScreenPort {
public:
    virtual ~PlayScreenPort() = default;

    virtual void Bind(PlayScreenCallbacks callbacks) { _callbacks = std::move(callbacks); }
    const PlayScreenCallbacks& Callbacks() const { return _callbacks; }

    // In-play header.
    virtual void HeaderSetup(GameMode, Difficulty, int /*level*/, int /*hintNum*/, int /*gemNum*/, bool /*menu*/) {}
    virtual void HeaderShow() {}
    virtual void HeaderShow(bool /*isPortrait*/) {}
    virtual void HeaderHide() {}
    virtual void HeaderSetMaxPieceNum(int) {}
    virtual void HeaderPlayGauge(int) {}
    virtual void HeaderSetHintNum(int /*hintNum*/, int /*gemNum*/) {}
    virtual void HeaderSetGemNum(int /*gemNum*/, bool /*withAnimation*/) {}
    virtual void HeaderSetSkinNotification(bool) {}
    virtual void HeaderPlayHintButtonAnimation() {}
    virtual void HeaderStopHintButtonAnimation() {}
    virtual void TopHeaderHide() {}
    // The logo drawn into a shared capture of the board.
    virtual void CaptureLogoShow() {}
    virtual void CaptureLogoHide() {}
    // The screen pixels left to the board under the in-play header; none: the whole screen.
    virtual std::optional<engine::Rect> PlayArea() { return std::nullopt; }

    // Background and board frame.
    virtual void BackgroundShow() {}
    virtual void BackgroundHide() {}
    virtual void BackgroundShowLoadingAfterSec(float) {}
    virtual void BackgroundHideLoading() {}
    virtual void FrameShow() {}
    virtual void FrameHide() {}
    // Background and frame follow the selected skins.
    virtual engine::Task<void> ChangeSkinsAsync(SkinKey /*background*/, SkinKey /*frame*/) {
        return engine::CompletedTask();
    }

    // Result screen.
    virtual void ResultShow(int /*level*/, int /*ownGem*/, int /*rewardGem*/, int /*ownStar*/, int /*rewardStar*/,
                            bool /*isPortrait*/) {}
    virtual bool ResultIsShow() { return false; }
    virtual void ResultHide() {}
    virtual void ResultSetReplayButton(bool /*canReplay*/, bool /*canStopReplay*/) {}
    virtual PictureRating ResultPictureRating() { return PictureRating::None; }

    // Settings dialog, in its in-play form.
    virtual void SettingShow(bool /*inHome*/, bool /*canSkip*/) {}
    virtual bool SettingIsShow() { return false; }
    virtual void SettingHide() {}

    // Message dialog with one red button: the red button runs `red` and hides the dialog, its
    // close button and the back key run `close`.
    virtual void ShowRedButtonDialog(const std::string& /*title*/, const std::string& /*message*/,
                                     std::function<void()> /*red*/, const std::string& /*redText*/,
                                     std::function<void()> close) {
        if (close) close();
    }
    virtual bool MessageDialogIsShow() { return false; }

    // Network error: home (OnNetworkErrorHome) or any other close, which retries.
    virtual void NetworkErrorShow() {}
    virtual bool NetworkErrorIsShow() { return false; }
    // A puzzle that cannot be built for a reason a retry will not mend: the only way is home.
    virtual void LoadErrorShow(const std::string& /*message*/) {}
    virtual bool LoadErrorIsShow() { return false; }

    virtual void ShortAdLabelShow() {}
    virtual void ShortAdLabelHide() {}

    // Skin screen and the event achievement dialog.
    virtual void SkinShow(bool /*withCloseButton*/) {}
    virtual bool SkinIsShow() { return false; }
    virtual void SkinHide() {}
    virtual bool SkinCanUnlockAny() { return false; }
    virtual void EventAchievementShow(EventKey, Difficulty) {}
    virtual bool EventAchievementIsShow() { return false; }

private:
    PlayScreenCallbacks _callbacks;
};

}  // namespace Game
