#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/play/PlayScreenPort.h"

namespace Game {

// The play screens of a controller that has none: nothing is drawn, every dialog reads as closed
// at once and a message dialog closes as soon as it is asked for. The play controller starts on it
// until the scene assembly hands over the real screens; choosing it is always an explicit line.
class NullPlayScreenPort : public PlayScreenPort {
public:
    void HeaderSetup(GameMode, Difficulty, int, int, int, bool) override {}
    void HeaderShow() override {}
    void HeaderShow(bool) override {}
    void HeaderHide() override {}
    void HeaderSetMaxPieceNum(int) override {}
    void HeaderPlayGauge(int) override {}
    void HeaderSetHintNum(int, int) override {}
    void HeaderSetGemNum(int, bool) override {}
    void HeaderSetSkinNotification(bool) override {}
    void HeaderPlayHintButtonAnimation() override {}
    void HeaderStopHintButtonAnimation() override {}
    void TopHeaderHide() override {}
    void CaptureLogoShow() override {}
    void CaptureLogoHide() override {}
    std::optional<engine::Rect> PlayArea() override { return std::nullopt; }

    void BackgroundShow() override {}
    void BackgroundHide() override {}
    void BackgroundShowLoadingAfterSec(float) override {}
    void BackgroundHideLoading() override {}
    void FrameShow() override {}
    void FrameHide() override {}
    engine::Task<void> ChangeSkinsAsync(SkinKey, SkinKey) override { return engine::CompletedTask(); }

    void ResultShow(int, int, int, int, int, bool) override {}
    bool ResultIsShow() override { return false; }
    void ResultHide() override {}
    void ResultSetReplayButton(bool, bool) override {}
    PictureRating ResultPictureRating() override { return PictureRating::None; }

    void SettingShow(bool, bool) override {}
    bool SettingIsShow() override { return false; }
    void SettingHide() override {}

    void ShowRedButtonDialog(const std::string&, const std::string&, std::function<void()>, const std::string&,
                             std::function<void()> close) override {
        if (close) close();
    }
    bool MessageDialogIsShow() override { return false; }

    void NetworkErrorShow() override {}
    bool NetworkErrorIsShow() override { return false; }
    void LoadErrorShow(const std::string&) override {}
    bool LoadErrorIsShow() override { return false; }

    void ShortAdLabelShow() override {}
    void ShortAdLabelHide() override {}

    void SkinShow(bool) override {}
    bool SkinIsShow() override { return false; }
    void SkinHide() override {}
    bool SkinCanUnlockAny() override { return false; }
    void EventAchievementShow(EventKey, Difficulty) override {}
    bool EventAchievementIsShow() override { return false; }
};

}  // namespace Game
