#pragma once

#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasEmitter.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RectTransform;

// A camera-space canvas draws like an overlay here (our UI is always screen-space 2-D); it keeps
// the camera it is given for code that converts through it.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// A root of UI. A canvas at the top of a RectTransform tree sizes its rect to the screen (divided
// by its scale factor, so children lay out in reference units) and draws and hit-tests its
// subtree. A canvas further down belongs to the canvas above it unless it overrides sorting; then
// its subtree draws and takes taps in its own sort order.
//
// Canvases draw in ascending sort order (equal orders: the one enabled first draws first) and
// are hit-tested in the reverse order; within a canvas later siblings are on top.
class Canvas : public Component, public CanvasEmitter {
public:
    Canvas() = default;
    Canvas(const Canvas& other);
    ~Canvas() override;
    ENGINE_CLONEABLE(Canvas)

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = Ref<Camera>(camera); }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    // Drawn before the cameras (a full-screen background) instead of over them.
    void SetPlacement(CanvasPlacement placement) { _placement = placement; }

    // Off: the canvas draws but never takes taps (a background that must not count as UI).
    bool RaycastsEnabled() const { return _raycastsEnabled; }
    void SetRaycastsEnabled(bool value) { _raycastsEnabled = value; }

    CanvasScaleMode ScaleMode() const { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode mode) { _scaleMode = mode; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    // 0 matches the width, 1 the height, in between blends them (logarithmically).
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = Mathf::Clamp01(match); }
    // The root's scale for the current screen; ConstantPixelSize uses the one set here.
    float ScaleFactor() const;
    void SetScaleFactor(float factor) { _scaleFactor = factor; }
    // The screen, in pixels.
    Rect PixelRect() const;

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // Draws and hit-tests a subtree of its own: a root, or a nested canvas that overrides sorting.
    bool IsDrawingCanvas() const;
    RectTransform* GetRectTransform() const;

    // Sizes a root canvas's rect to the screen now (the UI loop does so every frame).
    void UpdateRootRect();

    // CanvasEmitter
    int SortOrder() const override;
    void EmitDraws(DrawList& list) override;
    CanvasPlacement Placement() const override;

    // Enabled drawing canvases, bottom first.
    static std::vector<Canvas*> DrawingCanvasesInOrder();
    // Every enabled root canvas: its rect sized to the screen, then its layout rebuilt.
    static void ForceUpdateCanvases();

    // Walks this canvas's subtree in drawing order, with each graphic's context. Nested canvases
    // that draw on their own are skipped. Clips are announced around the subtrees they cover.
    struct Visitor {
        virtual ~Visitor() = default;
        virtual void OnGraphic(const Graphic& graphic, const GraphicContext& context) = 0;
        virtual void OnPushClip(const Rect&) {}
        virtual void OnPopClip() {}
    };
    void Walk(Visitor& visitor) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    CanvasPlacement _placement = CanvasPlacement::Overlay;
    bool _raycastsEnabled = true;
    CanvasScaleMode _scaleMode = CanvasScaleMode::ConstantPixelSize;
    Vector2 _referenceResolution{540, 960};
    float _matchWidthOrHeight = 0;
    float _scaleFactor = 1;
    bool _registered = false;
};

namespace ui_detail {
// The canvas groups' product at `transform` and above (not below).
GraphicContext GroupStateAt(const Transform* transform);
// Whether the controls at `transform` may react, as its canvas groups say.
bool GroupsAllowInteraction(const Transform* transform);
}  // namespace ui_detail

}  // namespace engine
