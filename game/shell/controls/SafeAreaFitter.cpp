/*
 * Turns the device's safe area into anchors for this object's rect. Update polls through Apply,
 * which sets the anchors only when the area or the orientation differs from the pair stored at the
 * last fit. AnchorsFor does the arithmetic and touches no component state.
 */
#include "game/shell/controls/SafeAreaFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/SafeArea.h"

namespace Game {

std::optional<std::pair<engine::Vector2, engine::Vector2>> SafeAreaFitter::AnchorsFor(const engine::Rect& safeArea,
                                                                                      int screenWidth,
                                                                                      int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return std::nullopt;
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    // On a 1000 by 2000 screen, an area at (0, 100) sized 1000 by 1800 gives min (0, 0.05) and max
    // (1, 0.95).
    engine::Vector2 min(safeArea.x / w, safeArea.y / h);
    engine::Vector2 max((safeArea.x + safeArea.width) / w, (safeArea.y + safeArea.height) / h);
    return std::make_pair(min, max);
}

void SafeAreaFitter::Awake() { _safeAreaContent = dynamic_cast<engine::RectTransform*>(GetTransform()); }

void SafeAreaFitter::Update() { Apply(); }

void SafeAreaFitter::Apply() {
    if (!_safeAreaContent) return;
    const engine::Rect area = engine::SafeArea::GetRect();
    const auto orientation = engine::Screen::CurrentOrientation();
    // _lastSafeArea starts empty, so the first fit is never skipped.
    if (_lastSafeArea && *_lastSafeArea == area && orientation == _screenOrientation) return;
    auto anchors = AnchorsFor(area, engine::Screen::Width(), engine::Screen::Height());
    // Nothing stored then, so the fit runs again as soon as the window has a size.
    if (!anchors) return;
    _safeAreaContent->SetAnchors(anchors->first, anchors->second);
    _lastSafeArea = area;
    _screenOrientation = orientation;
}

}  // namespace Game
