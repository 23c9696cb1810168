#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Game {

// Darkens the screen around one target rect, optionally with a hand pointing at it (tutorials).
class UIHighlightLayer : public SceneSingleton<UIHighlightLayer> {
public:
    // Where the darkening goes, in the canvas's own units (w by h).
    struct Placement {
        float Left = 0, Bottom = 0, Right = 0, Top = 0;
        engine::Vector2 CenterOffsetMin, CenterOffsetMax;
        float LeftWidth = 0, RightWidth = 0;
        engine::Vector2 TopOffsetMin, TopOffsetMax;
        engine::Vector2 BottomOffsetMin, BottomOffsetMax;
    };
    // `min` and `max`: the target's bottom-left and top-right corners, canvas-local (origin at
    // the canvas's centre). The hole is the target grown by `margin` on every side.
    static Placement Compute(engine::Vector2 canvasSize, engine::Vector2 min, engine::Vector2 max,
                             engine::Vector2 margin);

    struct Parts {
        engine::RectTransform* CanvasRect = nullptr;
        engine::CanvasGroup* CanvasGroup = nullptr;
        engine::RectTransform* HandRoot = nullptr;
        engine::GameObject* DelayTouchGuardPanel = nullptr;
        engine::CanvasGroup* BlackLayerGroup = nullptr;
        // Anchored over the whole canvas, except Left (to the left edge) and Right (to the right).
        engine::RectTransform* Left = nullptr;
        engine::RectTransform* Right = nullptr;
        engine::RectTransform* Top = nullptr;
        engine::RectTransform* Bottom = nullptr;
        engine::RectTransform* Center = nullptr;
    };
    // Hidden until the first highlight.
    void Setup(const Parts& parts);

    // Blocks taps at once and shows the guard; after `delay` seconds of game time darkens around
    // `targetRect` (and points at it). Cancelled during the delay, it clears the block and guard.
    engine::Task<void> StartHighlightAsync(engine::RectTransform* targetRect, bool withPointing, float delay,
                                           engine::Vector2 margin, engine::CancellationToken ct);
    void StopHighlight();

    bool IsBlocking() const;
    engine::Vector2 Margin() const { return _margin; }

private:
    static engine::Task<void> Run(engine::Ref<UIHighlightLayer> self, engine::Ref<engine::RectTransform> target,
                                  bool withPointing, float delay, engine::CancellationToken ct);
    void ClearBlock();
    void Place(engine::RectTransform* target, bool withPointing);

    engine::Ref<engine::RectTransform> _canvasRect;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _handRootRect;
    engine::Ref<engine::GameObject> _delayTouchGuardPanel;
    engine::Ref<engine::CanvasGroup> _blackLayerGroup;
    engine::Ref<engine::RectTransform> _left, _right, _top, _bottom, _center;
    engine::Vector2 _margin;
};

}  // namespace Game
