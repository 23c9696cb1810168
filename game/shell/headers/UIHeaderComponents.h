#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace Game {

class UIMyButton;

// One complete layout of the in-play header (portrait or landscape). The header keeps one of
// each and updates both together, so turning the device only swaps which one is visible.
class UIHeaderComponents {
public:
    static constexpr float GaugeDuration = 0.25f;
    static constexpr float HintPulseScale = 1.1f;
    static constexpr float HintPulseDuration = 0.5f;

    struct Parts {
        bool IsPortrait = true;
        engine::CanvasGroup* CanvasGroup = nullptr;
        engine::Text* LevelText = nullptr;
        engine::Slider* ProgressionSlider = nullptr;
        UIMyButton* HintButton = nullptr;
        UIMyButton* SkinButton = nullptr;
        UIMyButton* SettingButton = nullptr;
        engine::GameObject* HintNum = nullptr;
        engine::GameObject* HintAd = nullptr;
        engine::GameObject* HintGem = nullptr;
        engine::Text* HintNumText = nullptr;
        engine::Text* HintGemCountText = nullptr;
        engine::GameObject* Gem = nullptr;
        engine::Text* GemText = nullptr;
        engine::GameObject* SkinNotification = nullptr;
        engine::GameObject* HardText = nullptr;
        engine::GameObject* ExpertText = nullptr;
        UIMyButton* ResolveButton = nullptr;
    };
    void Bind(const Parts& parts);

    void Setup(GameMode mode, Difficulty difficulty, int level, int hintNum, int gemNum, bool bMenuEnabled);
    void Show();
    void Hide();
    void SetHintNum(int hintNum, int gemNum);
    void SetMaxPieceNum(int num);
    void SetSkinNotification(bool bEnabled);
    void SetGemText(int gemNum);
    void PlayGauge(int pieceNum);
    void PlayHintButtonScaleAnimation();
    void StopHintButtonScaleAnimation();
    void KillTweens();

    bool IsPortrait() const { return _isPortrait; }
    bool IsShown() const;
    // The layout's band on the screen, in pixels; none before it is bound.
    std::optional<engine::Rect> ScreenRect() const;
    const Parts& Bound() const { return _parts; }

private:
    bool _isPortrait = true;
    Parts _parts;
    // Refs of everything in _parts that can go away; _parts only hands the pointers to tests
    // while the scene stands.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _levelText, _hintNumText, _hintGemCountText, _gemText;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<UIMyButton> _hintButton, _skinButton, _settingButton, _resolveButton;
    engine::Ref<engine::GameObject> _hintNum, _hintAd, _hintGem, _gem, _skinNotification, _hardText, _expertText;
    engine::Tween _gauge;
    engine::Tween _hintPulse;
};

}  // namespace Game
