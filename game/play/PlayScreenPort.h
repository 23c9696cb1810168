#pragma once

// The screens the play controller drives: the in-play header, the result screen, the settings,
// message, network-error, load-error, skin and event achievement dialogs, the short-ad label,
// the home's page header, the background and the board frame. Every screen is a pure method, so
// a set that leaves one out does not compile; NullPlayScreenPort is the set with no screen at all,
// and the scene assembly hands the controller the shell's own (ShellPlayScreenPort).

#include <functional>
#include <optional>
#include <string>
#include <utility>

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

    // The one thing held here: the controller's buttons, for the screens to call.
    virtual void Bind(PlayScreenCallbacks callbacks) { _callbacks = std::move(callbacks); }
    const PlayScreenCallbacks& Callbacks() const { return _callbacks; }

    // In-play header.
    virtual void HeaderSetup(GameMode, Difficulty, int level, int hintNum, int gemNum, bool menu) = 0;
    virtual void HeaderShow() = 0;
    virtual void HeaderShow(bool isPortrait) = 0;
    virtual void HeaderHide() = 0;
    virtual void HeaderSetMaxPieceNum(int) = 0;
    virtual void HeaderPlayGauge(int) = 0;
    virtual void HeaderSetHintNum(int hintNum, int gemNum) = 0;
    virtual void HeaderSetGemNum(int gemNum, bool withAnimation) = 0;
    virtual void HeaderSetSkinNotification(bool) = 0;
    virtual void HeaderPlayHintButtonAnimation() = 0;
    virtual void HeaderStopHintButtonAnimation() = 0;
    virtual void TopHeaderHide() = 0;
    // The logo drawn into a shared capture of the board.
    virtual void CaptureLogoShow() = 0;
    virtual void CaptureLogoHide() = 0;
    // The screen pixels left to the board under the in-play header; none: the whole screen.
    virtual std::optional<engine::Rect> PlayArea() = 0;

    // Background and board frame.
    virtual void BackgroundShow() = 0;
    virtual void BackgroundHide() = 0;
    virtual void BackgroundShowLoadingAfterSec(float) = 0;
    virtual void BackgroundHideLoading() = 0;
    virtual void FrameShow() = 0;
    virtual void FrameHide() = 0;
    // Background and frame follow the selected skins.
    virtual engine::Task<void> ChangeSkinsAsync(SkinKey background, SkinKey frame) = 0;

    // Result screen.
    virtual void ResultShow(int level, int ownGem, int rewardGem, int ownStar, int rewardStar, bool isPortrait) = 0;
    virtual bool ResultIsShow() = 0;
    virtual void ResultHide() = 0;
    virtual void ResultSetReplayButton(bool canReplay, bool canStopReplay) = 0;
    virtual PictureRating ResultPictureRating() = 0;

    // Settings dialog, in its in-play form.
    virtual void SettingShow(bool inHome, bool canSkip) = 0;
    virtual bool SettingIsShow() = 0;
    virtual void SettingHide() = 0;

    // Message dialog with one red button: the red button runs `red` and hides the dialog, its
    // close button and the back key run `close`.
    virtual void ShowRedButtonDialog(const std::string& title, const std::string& message, std::function<void()> red,
                                     const std::string& redText, std::function<void()> close) = 0;
    virtual bool MessageDialogIsShow() = 0;

    // Network error: home (OnNetworkErrorHome) or any other close, which retries.
    virtual void NetworkErrorShow() = 0;
    virtual bool NetworkErrorIsShow() = 0;
    // A puzzle that cannot be built for a reason a retry will not mend: the only way is home.
    virtual void LoadErrorShow(const std::string& message) = 0;
    virtual bool LoadErrorIsShow() = 0;

    virtual void ShortAdLabelShow() = 0;
    virtual void ShortAdLabelHide() = 0;

    // Skin screen and the event achievement dialog.
    virtual void SkinShow(bool withCloseButton) = 0;
    virtual bool SkinIsShow() = 0;
    virtual void SkinHide() = 0;
    virtual bool SkinCanUnlockAny() = 0;
    virtual void EventAchievementShow(EventKey, Difficulty) = 0;
    virtual bool EventAchievementIsShow() = 0;

private:
    PlayScreenCallbacks _callbacks;
};

}  // namespace Game
