#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Object.h"
#include "game/play/PlayScreenPort.h"

namespace Game {

class SkinFrameController;

// The play screens as the game scene has them: the shell's header, result, settings, message,
// network-error and short-ad screens, the home's page header, the background and the board
// frame, each found as the scene's singleton when used. A screen the scene lacks (the skin
// screen, the event achievement dialog) is skipped and reads as closed.
class ShellPlayScreenPort : public PlayScreenPort {
public:
    explicit ShellPlayScreenPort(SkinFrameController* frame = nullptr);

    void Bind(PlayScreenCallbacks callbacks) override;

    void HeaderSetup(GameMode mode, Difficulty difficulty, int level, int hintNum, int gemNum, bool menu) override;
    void HeaderShow() override;
    void HeaderShow(bool isPortrait) override;
    void HeaderHide() override;
    void HeaderSetMaxPieceNum(int num) override;
    void HeaderPlayGauge(int num) override;
    void HeaderSetHintNum(int hintNum, int gemNum) override;
    void HeaderSetGemNum(int gemNum, bool withAnimation) override;
    void HeaderSetSkinNotification(bool enabled) override;
    void HeaderPlayHintButtonAnimation() override;
    void HeaderStopHintButtonAnimation() override;
    void TopHeaderHide() override;
    void CaptureLogoShow() override;
    void CaptureLogoHide() override;
    std::optional<engine::Rect> PlayArea() override;

    void BackgroundShow() override;
    void BackgroundHide() override;
    void BackgroundShowLoadingAfterSec(float sec) override;
    void BackgroundHideLoading() override;
    void FrameShow() override;
    void FrameHide() override;
    engine::Task<void> ChangeSkinsAsync(SkinKey background, SkinKey frame) override;

    void ResultShow(int level, int ownGem, int rewardGem, int ownStar, int rewardStar, bool isPortrait) override;
    bool ResultIsShow() override;
    void ResultHide() override;
    void ResultSetReplayButton(bool canReplay, bool canStopReplay) override;
    PictureRating ResultPictureRating() override;

    void SettingShow(bool inHome, bool canSkip) override;
    bool SettingIsShow() override;
    void SettingHide() override;

    void ShowRedButtonDialog(const std::string& title, const std::string& message, std::function<void()> red,
                             const std::string& redText, std::function<void()> close) override;
    bool MessageDialogIsShow() override;

    void NetworkErrorShow() override;
    bool NetworkErrorIsShow() override;
    void LoadErrorShow(const std::string& message) override;
    bool LoadErrorIsShow() override;

    void ShortAdLabelShow() override;
    void ShortAdLabelHide() override;

    // Not in the scene yet: they read as closed and unlock nothing.
    void SkinShow(bool withCloseButton) override;
    bool SkinIsShow() override;
    void SkinHide() override;
    bool SkinCanUnlockAny() override;
    void EventAchievementShow(EventKey eventKey, Difficulty difficulty) override;
    bool EventAchievementIsShow() override;

private:
    // Screens made after the controller still get its buttons.
    void WireScreens();
    SkinFrameController* Frame();

    engine::Ref<SkinFrameController> _frame;
    std::optional<std::uint64_t> _loadErrorTicket;
};

}  // namespace Game
