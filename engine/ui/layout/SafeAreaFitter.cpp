/*
 * Converts the safe area into anchors for its own rect, and does so again when the safe area or
 * the screen size differs from the pair last applied.
 */
#include "engine/ui/layout/SafeAreaFitter.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/SafeArea.h"

namespace engine {

void SafeAreaFitter::Update() {
    Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (SafeArea::GetRect() != _applied || screen != _screen) Apply();
}

void SafeAreaFitter::Apply() {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (!rect) return;
    Rect safe = SafeArea::GetRect();
    Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // Recorded even for a zero-sized screen, so Update waits for the next change.
    _applied = safe;
    _screen = screen;
    Vector2 min{0, 0}, max{1, 1};
    // A zero-sized screen (a minimised window) has no shares to take.
    if (screen.x > 0 && screen.y > 0) {
        // On a screen 2000 high, a safe area from y 100 to 1900 gives anchors 0.05 and 0.95.
        min = {Mathf::Clamp01(safe.XMin() / screen.x), Mathf::Clamp01(safe.YMin() / screen.y)};
        max = {Mathf::Clamp01(safe.XMax() / screen.x), Mathf::Clamp01(safe.YMax() / screen.y)};
    }
    rect->SetAnchors(min, max);
    rect->SetSizeDelta(Vector2::Zero());
    rect->SetAnchoredPosition(Vector2::Zero());
}

}  // namespace engine
