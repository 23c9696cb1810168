#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/foundation/feedback/VibrationManager.h"

namespace engine {
class Button;
}

namespace Game {

// The button every screen taps: its clicks reach the screen as one stream, at most one per 0.2 s
// (the only guard against a double tap starting an action twice), each followed by the haptic
// and the select sound. Sits on an object with an engine Button.
class UIMyButton : public engine::Component, public engine::IPointerClickHandler {
public:
    enum class AudioType { None = 0, Selection = 1 };
    static constexpr double ThrottleSeconds = 0.2;
    static constexpr float PulseScale = 1.1f;

    UIMyButton() = default;
    // A copy keeps the settings and gets streams of its own.
    UIMyButton(const UIMyButton& other);
    ENGINE_CLONEABLE(UIMyButton)

    // Subscribers run inside the tap, before the haptic and the sound. Ends with the button.
    engine::Observable<engine::Unit> OnTapObservable() const { return _subject.AsObservable(); }

    bool Interactable() const;
    void SetInteractable(bool value);
    engine::Button* Button() const;

    HapticType GetHapticType() const { return _hapticType; }
    void SetHapticType(HapticType type) { _hapticType = type; }
    AudioType GetAudioType() const { return _audioType; }
    void SetAudioType(AudioType type) { _audioType = type; }

    // Pulses the scale up to 1.1 and back over `duration` each way, until stopped or destroyed.
    void PlayScaleAnimation(float duration);
    // Stops the pulse where it is.
    void StopAnimation();
    bool IsAnimating() const { return _scaleAnimationTweener.IsActive(); }

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Accept();

    HapticType _hapticType = HapticType::Selection;
    AudioType _audioType = AudioType::Selection;
    mutable engine::Ref<engine::Button> _button;
    engine::Tween _scaleAnimationTweener;
    engine::Subject<engine::Unit> _subject;
    engine::Subject<engine::Unit> _clicks;
    engine::Disposable _clickSubscription;
};

}  // namespace Game
