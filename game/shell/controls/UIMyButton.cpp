/*
 * Carries clicks through two streams: OnPointerClick feeds _clicks, the subscription made in Awake
 * throttles it, and Accept passes what is left to _subject and then plays the feedback. The scale
 * pulse runs apart from this and shares only the teardown in OnDestroy.
 */
#include "game/shell/controls/UIMyButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/shell/ShellHooks.h"

namespace Game {

// The button reference, tween and subscription are left at their defaults, so the copy finds its
// own Button and subscribes in its own Awake.
UIMyButton::UIMyButton(const UIMyButton& other)
    : engine::Component(other), _hapticType(other._hapticType), _audioType(other._audioType) {}

engine::Button* UIMyButton::Button() const {
    // A destroyed button makes the cached Ref null, and the component is then looked up again.
    if (auto* cached = _button.Get()) return cached;
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    return _button.Get();
}

bool UIMyButton::Interactable() const {
    auto* button = Button();
    return button && button->Interactable();
}

void UIMyButton::SetInteractable(bool value) {
    if (auto* button = Button()) button->SetInteractable(value);
}

void UIMyButton::Awake() {
    engine::Ref<UIMyButton> self(this);
    // The first click passes at once and opens the window: of clicks at 0, 0.1 and 0.25 s, the one
    // at 0.1 is dropped.
    _clickSubscription =
        _clicks.ThrottleFirst(ThrottleSeconds).TakeUntilDestroy(this).Subscribe([self](const engine::Unit&) {
            if (auto* button = self.Get()) button->Accept();
        });
}

void UIMyButton::OnPointerClick(engine::PointerEventData& data) {
    // Exactly when the engine button raises its click.
    auto* button = Button();
    if (data.Button != 0 || !button || !button->IsInteractable()) return;
    _clicks.OnNext();
}

void UIMyButton::Accept() {
    _subject.OnNext();
    ShellHooks::PlayTapFeedback(_hapticType, _audioType == AudioType::Selection);
}

void UIMyButton::PlayScaleAnimation(float duration) {
    // Ends a running pulse first, so two tweens never drive the same scale.
    _scaleAnimationTweener.Kill();
    auto* transform = GetTransform();
    if (!transform) return;
    _scaleAnimationTweener =
        engine::Tweens::Scale(transform, engine::Vector3(PulseScale, PulseScale, PulseScale), duration)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetLink(GetGameObject());
}

void UIMyButton::StopAnimation() {
    _scaleAnimationTweener.Kill();
    _scaleAnimationTweener = engine::Tween();
}

void UIMyButton::OnDestroy() {
    _scaleAnimationTweener.Kill();
    _clickSubscription.Dispose();
    _subject.OnCompleted();
}

}  // namespace Game
