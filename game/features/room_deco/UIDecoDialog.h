#pragma once
// The other decoration dialog: the room's progress gauge, the decorate button with its slider,
// the next room and the room list. It only reports what was chosen; the purchase is its caller's.
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleBurst.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

// The decorate button: a slider shows the room's progress and moves up, with a pulse, when it grew.
class UIDecoButton : public UIMyButton {
public:
    UIDecoButton() = default;
    UIDecoButton(const UIDecoButton& other) : UIMyButton(other) {}
    ENGINE_CLONEABLE(UIDecoButton)

    void Setup(engine::Slider* slider, engine::ParticleBurst* particles);

    // Takes the current room's unlock rate: the first time at once, later animated when it grew.
    void SetRate();
    void SetSlideValue(float value);
    engine::Vector3 GetHandlePosition() const;
    float SliderValue() const { return _sliderValue; }
    bool IsAnimatingSlider() const { return _sliderTween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::ParticleBurst> _particleSystem;
    float _sliderValue = 0;
    bool _isInitialized = false;
    engine::Sequence _sliderTween;
};

class UIDecoDialog : public SceneSingleton<UIDecoDialog> {
public:
    using Self = engine::Ref<UIDecoDialog>;
    enum class ResultType { None = 0, Close = 1, Decorate = 2, NewRoom = 3, RoomList = 4 };
    static constexpr float WindowHeightWithGauge = 832;
    static constexpr float WindowHeightWithoutGauge = 600;

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        engine::RectTransform* Window = nullptr;
        UIMyButton* CloseButton = nullptr;
        UIMyButton* BackgroundCloseButton = nullptr;
        UIDecoButton* DecorateButton = nullptr;
        UIMyButton* RoomListButton = nullptr;
        engine::GameObject* DecorateNotificationBadge = nullptr;
        UIMyButton* NewRoomButton = nullptr;
        engine::GameObject* TouchGuardPanel = nullptr;
        engine::Text* NeedStarCount = nullptr;
        engine::Text* OwnStarText = nullptr;
        engine::GameObject* ButtonEffect = nullptr;
        engine::GameObject* NewRoomBadge = nullptr;
        engine::Animator* NewRoomAnimator = nullptr;
        engine::GameObject* ComingSoon = nullptr;
        engine::GameObject* GaugeRoot = nullptr;
        engine::Image* GaugeImage = nullptr;
        engine::Text* PercentText = nullptr;
        engine::Animator* NotEnoughAnimator = nullptr;  // with the trigger "Show"
        engine::RectTransform* TutorialHighlightRect = nullptr;
    };
    void Bind(const Parts& parts);

    void Show();
    void Hide();
    void ShowButtons();
    void OnCloseClick() { Result = ResultType::Close; }
    // Without the stars: the not-enough animation. With them: the count runs down, taps are held
    // off for 0.3 s, then Result = Decorate for the caller to buy the prop.
    static engine::Task<void> OnTapDecorateButton(Self self, engine::CancellationToken ct);
    engine::Task<void> StartDecorateTutorialAsync(engine::CancellationToken ct);
    void StopDecorateTutorial();

    bool IsShow() const;
    bool IsBusy() const;
    ResultType Result = ResultType::None;

private:
    void SetOwnStar(int stars);

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::RectTransform> _window;
    engine::Ref<UIDecoButton> _decorateButton;
    engine::Ref<engine::GameObject> _decorateNotificationBadge;
    engine::Ref<UIMyButton> _newRoomButton;
    engine::Ref<engine::GameObject> _touchGuardPanel;
    engine::Ref<engine::Text> _needStarCount;
    engine::Ref<engine::Text> _ownStarText;
    engine::Ref<engine::GameObject> _buttonEffect;
    engine::Ref<engine::GameObject> _newRoomBadge;
    engine::Ref<engine::Animator> _newRoomAnimator;
    engine::Ref<engine::GameObject> _comingSoon;
    engine::Ref<engine::GameObject> _gaugeRoot;
    engine::Ref<engine::Image> _gaugeImage;
    engine::Ref<engine::Text> _percentText;
    engine::Ref<engine::Animator> _notEnoughAnimator;
    engine::Ref<engine::RectTransform> _tutorialHighlightRect;
    engine::CompositeDisposable _subscriptions;
    engine::Tween _countDown;
    int _ownStar = 0;
    engine::Vector2 _defaultWindowSize;
};

}  // namespace Game
