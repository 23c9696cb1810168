/*
 * Draws a smoothed frame time and rate on an overlay of its own. Each frame Update folds the new
 * delta into the average, and LateUpdate places the label again and rewrites its text.
 */
#include "game/devtools/test_scenes/FPSDisplay.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/theme/Theme.h"

namespace Game::DevTools {

FPSDisplay* FPSDisplay::Place() {
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("FPSDisplay");
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Constant pixel size makes one canvas unit one screen pixel, which RectFor relies on.
    canvas->SetScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
    canvas->SetSortingOrder(1000);
    auto* holder = engine::GameObject::CreateWith<engine::RectTransform>("Label", root->GetTransform());
    auto* text = holder->AddComponent<engine::Text>();
    text->SetFontSize(50);
    text->SetColor(Theme::Paper);
    text->SetAlignment(engine::TextAnchor::UpperLeft);
    text->SetRaycastTarget(false);
    text->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    text->SetVerticalOverflow(engine::Text::VerticalWrapMode::Overflow);
    auto* display = root->AddComponent<FPSDisplay>();
    display->Setup(text);
    engine::SceneManager::DontDestroyOnLoad(root);
    return display;
}

// A delta of 0.0167 reads as 16.7 ms and 1 / 0.0167 = 59.9, shown as 60. Zero or less gives a rate
// of 0 instead of a division by zero.
std::string FPSDisplay::Label(float smoothedDelta) {
    const double ms = static_cast<double>(smoothedDelta) * 1000.0;
    const double fps = smoothedDelta > 0 ? 1.0 / static_cast<double>(smoothedDelta) : 0.0;
    return engine::Format("{0:0.0} ms ({1:0.} fps)", ms, fps);
}

// On a 1080 by 1920 screen X is 680, Y is 1870 and the height 38, as the integer division drops
// the rest of 38.4.
FPSDisplay::LabelRect FPSDisplay::RectFor(int screenWidth, int screenHeight) {
    return {screenWidth - 400, screenHeight - 50, screenWidth, 2 * screenHeight / 100};
}

void FPSDisplay::Update() { AddFrame(engine::Time::DeltaTime()); }

// The size is read every frame, so the label follows a resized window. In the example above, 1920
// - 1870 puts its top edge 50 pixels from the bottom.
void FPSDisplay::LateUpdate() {
    auto* text = _text.Get();
    if (!text) return;
    const auto rect = RectFor(engine::Screen::Width(), engine::Screen::Height());
    // The canvas measures from the lower left; the rect's top edge is `Y` pixels from the top.
    auto* t = text->GetRectTransform();
    t->SetAnchorMin({0, 0});
    t->SetAnchorMax({0, 0});
    t->SetPivot({0, 1});
    t->SetSizeDelta({static_cast<float>(rect.Width), static_cast<float>(rect.Height)});
    t->SetAnchoredPosition({static_cast<float>(rect.X), static_cast<float>(engine::Screen::Height() - rect.Y)});
    text->SetText(Label(deltaTime));
}

}  // namespace Game::DevTools
