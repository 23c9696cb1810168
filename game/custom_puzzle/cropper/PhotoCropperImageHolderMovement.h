#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/custom_puzzle/cropper/PhotoCropper.h"

namespace Game {

// One corner of the selection frame that a drag resizes, the opposite corner staying put.
class SelectionResizeHandlerV2 {
public:
    static constexpr float SCROLL_DISTANCE = 70;
    static constexpr float SELECTION_MAX_DISTANCE_FOR_SCROLL = 50;
    // How near a corner (viewport units) a press takes the handle rather than the photo.
    static constexpr float HitRadius = 32;

    SelectionResizeHandlerV2(int index, PhotoCropper::Direction directions);
    int Index() const { return _index; }
    PhotoCropper::Direction Directions() const { return _directions; }
    // The corner that stays: the opposite of the handle's own.
    PhotoCropper::Direction Pivot() const;
    bool IsDragging() const { return _dragging; }

    bool OnBeginDrag(PhotoCropper& cropper, int pointerId, engine::Vector2 viewportPoint);
    void OnDrag(PhotoCropper& cropper, int pointerId, engine::Vector2 viewportPoint);
    void OnEndDrag(PhotoCropper& cropper, int pointerId);

private:
    int _index;
    PhotoCropper::Direction _directions;
    bool _dragging = false;
    int _pointerId = 0;
    engine::Vector2 _pressPoint;
    engine::Vector2 _startPosition;
    engine::Vector2 _startSize;
    engine::Vector2 _startEdges;  // x of the moved side, y of the moved side
};

// The photo's gestures: one pointer pans, two fingers pinch; a press near a corner of the frame
// drags that handle instead. A mouse user also zooms with the wheel (about the pointer) and with
// the + and - keys (about the frame's centre); each zoom ends with the refit a pinch ends with.
class PhotoCropperImageHolderMovement : public engine::Component {
public:
    ENGINE_CLONEABLE(PhotoCropperImageHolderMovement)

    static constexpr float WheelStepZoom = 0.1f;
    static constexpr float KeyStepZoom = 0.1f;
    static constexpr float WheelIdleSeconds = 1.0f;

    void SetCropper(PhotoCropper* cropper) { _manager = engine::Ref<PhotoCropper>(cropper); }
    bool IsMoving() const { return _isMoving; }
    bool IsScaling() const { return _isScaling; }
    // The handle under a viewport point, or -1.
    int HandleAt(engine::Vector2 viewportPoint) const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void UpdateMove(PhotoCropper& cropper);
    void UpdateZoom(PhotoCropper& cropper);
    void UpdateDesktopZoom(PhotoCropper& cropper);
    void UpdateHandles(PhotoCropper& cropper);
    void EndGesture(PhotoCropper& cropper);

    engine::Ref<PhotoCropper> _manager;
    std::array<SelectionResizeHandlerV2, 4> _handles{
        SelectionResizeHandlerV2(0, static_cast<PhotoCropper::Direction>(1 | 8)),
        SelectionResizeHandlerV2(1, static_cast<PhotoCropper::Direction>(4 | 8)),
        SelectionResizeHandlerV2(2, static_cast<PhotoCropper::Direction>(1 | 2)),
        SelectionResizeHandlerV2(3, static_cast<PhotoCropper::Direction>(4 | 2))};
    float _initialDistance = 0;
    float _initialScale = 1;
    engine::Vector2 _initialTouchPos1;
    engine::Vector2 _initialLocalPosition;
    engine::Vector2 _initialLocalPointerPosition;
    bool _isMoving = false;
    bool _isScaling = false;
    bool _isWheelZooming = false;
    float _noScalingTime = 0;
};

}  // namespace Game
