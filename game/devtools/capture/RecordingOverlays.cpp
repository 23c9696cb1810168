/*
 * Polls the keyboard and mouse each frame to drive overlays drawn over the game. The hand follows
 * the pointer in canvas coordinates, while the cards turn held keys into animator triggers and
 * forward an animated blur value to a callback.
 */
#include "game/devtools/capture/RecordingOverlays.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::DevTools {

// ---- hand ----

engine::Vector2 UI_Hand::HandPosition(engine::Vector2 mouse, engine::Vector2 canvasSize, engine::Vector2 screenSize) {
    // Moves the origin from the screen's corner to the canvas centre. On a 2000 pixel wide screen
    // and a 1000 by 500 canvas the ratio is 0.5, so a mouse at (1500, 600) lands at (250, 50). A
    // screen width of zero falls back to 1 instead of dividing by it.
    const float ratio = screenSize.x > 0 ? canvasSize.x / screenSize.x : 1.0f;
    return {mouse.x * ratio - canvasSize.x / 2, mouse.y * ratio - canvasSize.y / 2};
}

void UI_Hand::TrackingImageFromMouse(engine::RectTransform* canvasRect, engine::Image* targetImage, float z) {
    if (!canvasRect || !targetImage) return;
    const auto mouse = engine::Input::MousePosition();
    const auto at =
        HandPosition({mouse.x, mouse.y}, canvasRect->Size(),
                     {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
    targetImage->GetTransform()->SetLocalPosition({at.x, at.y, z});
}

void UI_Hand::Update() {
    auto* image = _handImage.Get();
    if (!image) return;
    image->SetEnabled(engine::Input::GetKey(engine::KeyCode::LeftShift) ||
                      engine::Input::GetKey(engine::KeyCode::RightShift));
    // The position is updated even while the image is disabled, so the hand appears in the right
    // place when Shift goes down.
    TrackingImageFromMouse(_canvasRect.Get(), image, GetTransform()->LocalPosition().z);
    // The left button is tested first, so it wins when both are held.
    if (engine::Input::GetMouseButton(0))
        image->SetSprite(_handSwipeSprite);
    else if (engine::Input::GetMouseButton(1))
        image->SetSprite(_handTapSprite);
    else
        image->SetSprite(_handOffSprite);
}

// ---- cards ----

void UIRecordingCard::Start() {
    if (auto* canvas = _canvas.Get()) canvas->SetActive(false);
    BlurScale = 0;
}

void UIRecordingCard::Update() {
    if (!engine::Mathf::Approximately(BlurScale, _blurScale)) {
        if (PushBlurScale) PushBlurScale(BlurScale);
        // Remembered even without a callback, so one attached later hears only of the next change.
        _blurScale = BlurScale;
    }
    if (ShowKeyHeld()) Show();
    if (engine::Input::GetKey(engine::KeyCode::Escape)) Hide();
}

void UIRecordingCard::Show() {
    if (auto* animator = _animator.Get()) animator->SetTrigger("Show");
}

void UIRecordingCard::Hide() {
    if (auto* animator = _animator.Get()) animator->SetTrigger("Hide");
}

void UI_EndCard::Show() {
    if (auto* text = _appNameText.Get()) text->SetText(ProductName);
    // The canvas hidden by Start is activated before the trigger fires.
    if (auto* canvas = _canvas.Get()) canvas->SetActive(true);
    UIRecordingCard::Show();
}

bool UI_EndCard::ShowKeyHeld() const { return engine::Input::GetKey(engine::KeyCode::Space); }

void UI_Fail::Show() { UIRecordingCard::Show(); }

bool UI_Fail::ShowKeyHeld() const { return engine::Input::GetKey(engine::KeyCode::F); }

// ---- timing ----

namespace {
// One start time is shared, so a second StartTimer replaces the first and measurements cannot
// nest.
double s_startTime = 0;
}

void DebugMeasureTime::StartTimer() { s_startTime = engine::Time::RealtimeSinceStartup(); }

void DebugMeasureTime::FinishTimer(const std::string& logName) {
    // Read and left unused, as the calls are compiled out anyway.
    (void)(engine::Time::RealtimeSinceStartup() - s_startTime);
    (void)logName;
}

}  // namespace Game::DevTools
