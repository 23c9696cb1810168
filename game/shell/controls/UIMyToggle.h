#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/foundation/feedback/VibrationManager.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace Game {

// A toggle of a group (a tab, a choice) whose stream hears a tap only when the tap really
// changed the toggle, throttled like UIMyButton, each followed by the haptic and the sound.
//
// Sits on an object with an engine Toggle that comes before it among the object's components,
// so the toggle has applied a click by the time this one compares (AddTo does it in that order).
class UIMyToggle : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
public:
    enum class AudioType { None = 0, Selection = 1 };

    UIMyToggle() = default;
    UIMyToggle(const UIMyToggle& other);
    ENGINE_CLONEABLE(UIMyToggle)

    // An engine Toggle, then a UIMyToggle, on `object` (the toggle only when it has none).
    static UIMyToggle* AddTo(engine::GameObject* object);

    engine::Observable<engine::Unit> OnTapObservable() const { return _subject.AsObservable(); }
    engine::Toggle* Toggle() const;
    // On, by code: the group turns the others off; no tap, no haptic, no sound.
    void TurnOn();

    HapticType GetHapticType() const { return _hapticType; }
    void SetHapticType(HapticType type) { _hapticType = type; }
    AudioType GetAudioType() const { return _audioType; }
    void SetAudioType(AudioType type) { _audioType = type; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Compare();

    HapticType _hapticType = HapticType::Selection;
    AudioType _audioType = AudioType::Selection;
    mutable engine::Ref<engine::Toggle> _toggle;
    bool _preClickOnState = false;
    engine::Subject<engine::Unit> _subject;
    engine::Subject<engine::Unit> _clicks;
    engine::Disposable _clickSubscription;
};

}  // namespace Game
