/*
 * Fills in and animates one header layout through refs taken in Bind; a part that is absent or
 * destroyed is skipped. Visibility is a matter of the canvas group's alpha and input flags, so a
 * hidden layout still takes updates and is current when shown. The gauge and the hint pulse each
 * have their own tween, which is killed before its slider or scale is reset.
 */
#include "game/shell/headers/UIHeaderComponents.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

void UIHeaderComponents::Bind(const Parts& p) {
    _parts = p;
    _isPortrait = p.IsPortrait;
    _canvasGroup = engine::Ref<engine::CanvasGroup>(p.CanvasGroup);
    _levelText = engine::Ref<engine::Text>(p.LevelText);
    _hintNumText = engine::Ref<engine::Text>(p.HintNumText);
    _hintGemCountText = engine::Ref<engine::Text>(p.HintGemCountText);
    _gemText = engine::Ref<engine::Text>(p.GemText);
    _slider = engine::Ref<engine::Slider>(p.ProgressionSlider);
    _hintButton = engine::Ref<UIMyButton>(p.HintButton);
    _skinButton = engine::Ref<UIMyButton>(p.SkinButton);
    _settingButton = engine::Ref<UIMyButton>(p.SettingButton);
    _resolveButton = engine::Ref<UIMyButton>(p.ResolveButton);
    _hintNum = engine::Ref<engine::GameObject>(p.HintNum);
    _hintAd = engine::Ref<engine::GameObject>(p.HintAd);
    _hintGem = engine::Ref<engine::GameObject>(p.HintGem);
    _gem = engine::Ref<engine::GameObject>(p.Gem);
    _skinNotification = engine::Ref<engine::GameObject>(p.SkinNotification);
    _hardText = engine::Ref<engine::GameObject>(p.HardText);
    _expertText = engine::Ref<engine::GameObject>(p.ExpertText);
    // The hint's price is a constant, so it is written once here and not with the counts.
    SetText(_hintGemCountText, engine::Format("{0}", Global::HintNeedGemCount));
}

// Portrait has room for a full localized label, while landscape gets the bare number, or nothing
// for a custom puzzle. Level 7 reads as the localized level text with 7 in it, or just "7".
void UIHeaderComponents::Setup(GameMode mode, Difficulty difficulty, int level, int /*hintNum*/, int /*gemNum*/,
                               bool bMenuEnabled) {
    switch (mode) {
        case GameMode::CustomPuzzle:
            SetText(_levelText, _isPortrait ? ShellHooks::Localize("COMMON_CUSTOM_PUZZLE") : "");
            break;
        case GameMode::DailyChallenge: {
            // The day comes from the saved player data; the level argument is not used in this
            // mode.
            const int day = SaveData::PlayerDataSaver::Instance().Data().DailyChallengeLevel;
            SetText(_levelText, _isPortrait ? engine::Format(ShellHooks::Localize("DAILY_BONUS_DAY"), day)
                                            : engine::Format("{0}", day));
            break;
        }
        default:
            SetText(_levelText, _isPortrait ? engine::Format(ShellHooks::Localize("COMMON_LEVEL"), level)
                                            : engine::Format("{0}", level));
            break;
    }
    // Killed before the reset, or a gauge still running would pull the slider away from 0 again.
    _gauge.Kill();
    if (auto* slider = _slider.Get()) slider->SetValueWithoutNotify(0);
    SetActive(_hardText, difficulty == Difficulty::Hard);
    SetActive(_expertText, difficulty == Difficulty::Expert);
    SetActive(_hintButton, bMenuEnabled);
    SetActive(_skinButton, bMenuEnabled);
    SetActive(_settingButton, bMenuEnabled);
    SetActive(_gem, bMenuEnabled);
}

void UIHeaderComponents::Show() {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
        group->SetInteractable(true);
    }
    // Hidden again on each showing, as Setup does not touch this button.
    SetActive(_resolveButton, false);
}

// Reads the alpha that Show and Hide set, so there is no separate flag to keep in step.
bool UIHeaderComponents::IsShown() const {
    auto* group = _canvasGroup.Get();
    return group && group->Alpha() > 0;
}

std::optional<engine::Rect> UIHeaderComponents::ScreenRect() const {
    auto* group = _canvasGroup.Get();
    // The cast gives null when the group's transform is not a RectTransform, and the result is
    // then empty, as it is without a group.
    auto* band = group ? dynamic_cast<engine::RectTransform*>(group->GetTransform()) : nullptr;
    if (!band) return std::nullopt;
    return band->WorldRect();
}

void UIHeaderComponents::Hide() {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
}

// Exactly one of the three badges is chosen: hints in stock win, then enough gems, then the ad.
// With no hints, gems equal to the price still give the gem badge; one gem fewer gives the ad
// badge.
void UIHeaderComponents::SetHintNum(int hintNum, int gemNum) {
    const bool count = hintNum > 0;
    const bool gem = !count && gemNum >= Global::HintNeedGemCount;
    SetActive(_hintNum, count);
    SetActive(_hintGem, gem);
    SetActive(_hintAd, !count && !gem);
    SetText(_hintNumText, engine::Format("{0}", hintNum));
}

void UIHeaderComponents::SetMaxPieceNum(int num) {
    // The gauge moves in whole pieces, not in fractions, so the maximum must be the puzzle's
    // total. Setup leaves it unchanged.
    if (auto* slider = _slider.Get()) slider->SetMaxValue(static_cast<float>(num));
}

void UIHeaderComponents::SetSkinNotification(bool bEnabled) { SetActive(_skinNotification, bEnabled); }

void UIHeaderComponents::SetGemText(int gemNum) { SetText(_gemText, engine::Format("{0}", gemNum)); }

// Runs from the slider's current value, so a new count arriving mid-way continues without a jump.
void UIHeaderComponents::PlayGauge(int pieceNum) {
    auto* slider = _slider.Get();
    if (!slider) return;
    _gauge.Kill();
    // The lambdas capture this ref and not the layout object, so they do nothing once the slider
    // is gone.
    engine::Ref<engine::Slider> handle = _slider;
    _gauge = engine::Tweens::To<float>([handle] { return handle ? handle->Value() : 0.0f; },
                                       [handle](float value) {
                                           if (handle) handle->SetValueWithoutNotify(value);
                                       },
                                       static_cast<float>(pieceNum), GaugeDuration)
                 .SetLink(slider->GetGameObject());
}

void UIHeaderComponents::PlayHintButtonScaleAnimation() {
    auto* button = _hintButton.Get();
    if (!button) return;
    auto* transform = button->GetTransform();
    // Clears tweens already acting on the button's transform, so that two do not fight over its
    // scale.
    engine::Tweens::Kill(transform);
    _hintPulse = engine::Tweens::Scale(transform, engine::Vector3::One() * HintPulseScale, HintPulseDuration)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetLink(button->GetGameObject());
}

void UIHeaderComponents::StopHintButtonScaleAnimation() {
    _hintPulse.Kill();
    _hintPulse = engine::Tween();
    auto* button = _hintButton.Get();
    if (!button) return;
    engine::Tweens::Kill(button->GetTransform());
    // Killing a tween leaves the scale wherever it was, perhaps 1.05, so it is put back to 1 by
    // hand.
    button->GetTransform()->SetLocalScale(engine::Vector3::One());
}

// Stops the motion only; slider value and button scale stay as they are.
void UIHeaderComponents::KillTweens() {
    _gauge.Kill();
    _hintPulse.Kill();
}

}  // namespace Game
