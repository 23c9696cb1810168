/*
 * Fades an overlay by tweening its canvas group's alpha, keeping the running tween in _fade so
 * that the next call can kill it. Taps follow the call and not the alpha: blocking starts before
 * the fade out and ends as the fade in begins. FadeOutAsync hands the same tween to ToTask, so
 * killing _fade also ends that caller's wait.
 */
#include "game/shell/controls/UIScreen.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/core/AnimationExtensions.h"

namespace Game {

void UIScreen::Setup(engine::CanvasGroup* canvasGroup, engine::Image* bgImage) {
    _canvasGroup = engine::Ref<engine::CanvasGroup>(canvasGroup);
    _bgImage = engine::Ref<engine::Image>(bgImage);
}

engine::Task<void> UIScreen::FadeOutAsync(engine::CancellationToken ct) {
    return FadeOutAsync(engine::Color(0, 0, 0, 1), ct);
}

engine::Task<void> UIScreen::FadeOutAsync(engine::Color color, engine::CancellationToken ct) {
    if (auto* image = _bgImage.Get()) image->SetColor(color);
    // Without this the old tween would keep writing its own alpha against the new one.
    _fade.Kill();
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
    _fade = FadeTo(1);
    return AnimationExtensions::ToTask(_fade, ct);
}

void UIScreen::FadeIn() {
    _fade.Kill();
    _fade = FadeTo(0);
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
}

// Starts from the current alpha, and Duration doesn't shrink with the distance: going from 0.5 to
// 0 still takes 0.2.
engine::Tween UIScreen::FadeTo(float alpha) {
    engine::Ref<engine::CanvasGroup> group = _canvasGroup;
    return engine::Tweens::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                                     [group](float value) {
                                         if (auto* g = group.Get()) g->SetAlpha(value);
                                     },
                                     alpha, Duration)
        .SetEase(engine::Ease::Linear)
        .SetLink(GetGameObject());
}

float UIScreen::Alpha() const {
    auto* group = _canvasGroup.Get();
    return group ? group->Alpha() : 0.0f;
}

bool UIScreen::IsBlocking() const {
    auto* group = _canvasGroup.Get();
    return group && group->BlocksRaycasts();
}

void UIScreen::OnDestroy() { _fade.Kill(); }

}  // namespace Game
