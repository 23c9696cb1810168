/*
 * Drives the widgets handed over in Bind, which must run first because the other methods work
 * through the refs it fills. SetLevel picks the localized label and the marker from the
 * difficulty, while PlayLevelUpEffect runs one tween sequence over the glow, the sparkle and the
 * label's scale. The sequence is kept in _levelUp so that a replay and the component's destruction
 * can kill it.
 */
#include "game/shell/home/UITopPlayButton.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleBurst.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

void UITopPlayButton::Bind(const Parts& p) {
    _parts = p;
    _uiMyButton = engine::Ref<UIMyButton>(p.Button);
    _levelText = engine::Ref<engine::Text>(p.LevelText);
    _levelUpSparkle = engine::Ref<engine::GameObject>(p.LevelUpSparkle);
    _levelUpGlow = engine::Ref<engine::GameObject>(p.LevelUpGlow);
    _hardActive = engine::Ref<engine::GameObject>(p.HardActive);
    _expertActive = engine::Ref<engine::GameObject>(p.ExpertActive);
    HideEffect();
    SetActive(_hardActive, false);
    SetActive(_expertActive, false);
}

engine::Observable<engine::Unit> UITopPlayButton::OnTapObservable() const {
    if (auto* button = _uiMyButton.Get()) return button->OnTapObservable();
    return engine::Observable<engine::Unit>();
}

UIMyButton* UITopPlayButton::Button() const { return _uiMyButton.Get(); }

void UITopPlayButton::SetLevel(int level, Game::Difficulty difficulty) {
    SetActive(_hardActive, difficulty == Difficulty::Hard);
    SetActive(_expertActive, difficulty == Difficulty::Expert);
    const char* key = nullptr;
    switch (difficulty) {
        case Difficulty::Normal: key = "COMMON_LEVEL"; break;
        case Difficulty::Hard: key = "COMMON_LEVEL_HARD"; break;
        case Difficulty::Expert: key = "COMMON_LEVEL_EXPERT"; break;
    }
    // A value outside the three cases leaves the key null: both markers are then off and the label
    // keeps its earlier text.
    if (!key) return;
    if (auto* text = _levelText.Get()) text->SetText(engine::Format(LocalizationManager::Instance().Get(key), level));
}

void UITopPlayButton::HideEffect() {
    SetActive(_levelUpSparkle, false);
    SetActive(_levelUpGlow, false);
}

void UITopPlayButton::PlayLevelUpEffect() {
    _levelUp.Kill();
    auto* label = _levelText.Get();
    if (!label) return;
    SetActive(_levelUpGlow, true);
    // The callback holds these refs rather than `this` and resolves each again when it fires 0.9 s
    // later, since either object may be gone by then.
    auto sparkle = _levelUpSparkle;
    auto glow = _levelUpGlow;
    auto* transform = label->GetTransform();
    auto sequence = engine::Tweens::CreateSequence();
    sequence.SetLink(label->GetGameObject());
    sequence.AppendInterval(GlowDuration);
    sequence.AppendCallback([sparkle, glow] {
        if (auto* object = sparkle.Get()) {
            object->SetActive(true);
            if (auto* burst = object->GetComponent<engine::ParticleBurst>()) burst->Play();
        }
        if (auto* object = glow.Get()) object->SetActive(false);
    });
    // The pop starts once the glow ends, so the whole run takes 0.9 + 0.1 + 0.2 = 1.2 s. The last
    // target is 1.0, not the starting scale, so a replay that cut a pop short still ends at normal
    // size.
    sequence.Append(engine::Tweens::Scale(transform, PopScale, PopUpDuration).SetEase(engine::Ease::OutBack));
    sequence.Append(engine::Tweens::Scale(transform, 1.0f, PopDownDuration));
    _levelUp = sequence;
}

void UITopPlayButton::OnDestroy() { _levelUp.Kill(); }

}  // namespace Game
