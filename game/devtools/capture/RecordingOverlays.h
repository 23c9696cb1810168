#pragma once
// Overlays for recording promotional footage, driven by the keyboard and the mouse while the
// screen is recorded: a hand cursor (Shift shows it, the buttons change its pose), an end card
// with the game's name (Space shows, Escape hides) and a fail card (F shows, Escape hides). And
// a timing helper whose calls are compiled out.
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Game::DevTools {

class UI_Hand : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _canvasRect;
    engine::Ref<engine::Image> _handImage;
    std::shared_ptr<engine::Sprite> _handOffSprite, _handTapSprite, _handSwipeSprite;

    // The hand's local position on a canvas of `canvasSize` for the mouse at `mouse` on a screen
    // of `screenSize` pixels: both axes scale by the width ratio.
    static engine::Vector2 HandPosition(engine::Vector2 mouse, engine::Vector2 canvasSize, engine::Vector2 screenSize);
    static void TrackingImageFromMouse(engine::RectTransform* canvasRect, engine::Image* targetImage, float z);

protected:
    void Update() override;
};

// The end card and the fail card share the blur push and the show/hide triggers.
class UIRecordingCard : public engine::Component {
public:
    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::Animator> _animator;
    // Driven by the card's animation; pushed to the blur when it changes.
    float BlurScale = 0;
    // Where the blur goes (the backdrop's material); unset: nowhere.
    std::function<void(float)> PushBlurScale;
    float LastPushedBlurScale() const { return _blurScale; }

    virtual void Show();
    void Hide();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { BlurScale = 0; }
    // The keys that show and hide it.
    virtual bool ShowKeyHeld() const = 0;

private:
    float _blurScale = 0;
};

class UI_EndCard : public UIRecordingCard {
public:
    engine::Ref<engine::Text> _appNameText;
    std::string ProductName;
    void Show() override;

protected:
    bool ShowKeyHeld() const override;
};

class UI_Fail : public UIRecordingCard {
public:
    // Only the trigger: the canvas start hid stays hidden unless the animation shows it.
    void Show() override;

protected:
    bool ShowKeyHeld() const override;
};

// Timing for a developer's local measurements; no build defines the switch, so the calls vanish.
class DebugMeasureTime {
public:
    static void StartTimer();
    static void FinishTimer(const std::string& logName);
};

#ifdef PUZZLE_DEBUG_MEASURE_TIME
#define PUZZLE_MEASURE_START() ::Game::DevTools::DebugMeasureTime::StartTimer()
#define PUZZLE_MEASURE_FINISH(name) ::Game::DevTools::DebugMeasureTime::FinishTimer(name)
#else
#define PUZZLE_MEASURE_START() ((void)0)
#define PUZZLE_MEASURE_FINISH(name) ((void)0)
#endif

}  // namespace Game::DevTools
