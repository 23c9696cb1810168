/*
 * Polls the pointer, touches, wheel and keys each frame and turns them into calls on the cropper.
 * Handle drags are looked at first, since one that starts claims the cropper's selection handler
 * and so blocks pan, pinch and wheel zoom in the same frame. The photo gestures open with
 * StartImageHolderAction and close through EndGesture, which refits the photo. Pan, pinch and
 * handle drags work from values saved when they began, so rounding does not build up from frame to
 * frame.
 */
#include "game/custom_puzzle/cropper/PhotoCropperImageHolderMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Game {

using engine::Input;
using engine::Vector2;
using Direction = PhotoCropper::Direction;

namespace {

// True when the two sets share a flag. For the lower-left handle, 1 | 8 = 9: 9 & 1 finds Left,
// while 9 & 2 is 0, so Top is absent.
bool Has(Direction set, Direction flag) { return (static_cast<int>(set) & static_cast<int>(flag)) != 0; }

// Presses outside the viewport belong to the buttons around it.
bool InViewport(const PhotoCropper& cropper, Vector2 point) {
    const Vector2 size = cropper.ViewportSize();
    return point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y;
}

}  // namespace

// ---- handles ----

SelectionResizeHandlerV2::SelectionResizeHandlerV2(int index, Direction directions)
    : _index(index), _directions(directions) {}

// Swaps each side for its opposite: the lower-left handle, Left | Bottom = 9, gives Right | Top =
// 6.
Direction SelectionResizeHandlerV2::Pivot() const {
    int pivot = 0;
    if (Has(_directions, Direction::Left)) pivot |= static_cast<int>(Direction::Right);
    if (Has(_directions, Direction::Right)) pivot |= static_cast<int>(Direction::Left);
    if (Has(_directions, Direction::Top)) pivot |= static_cast<int>(Direction::Bottom);
    if (Has(_directions, Direction::Bottom)) pivot |= static_cast<int>(Direction::Top);
    return static_cast<Direction>(pivot);
}

// Returns false and changes nothing when the cropper refuses the handle. Otherwise it claims the
// handle and saves the press point and the frame, from which OnDrag works out every later rect.
bool SelectionResizeHandlerV2::OnBeginDrag(PhotoCropper& cropper, int pointerId, Vector2 viewportPoint) {
    if (!cropper.CanModifySelectionWith(_index)) return false;
    cropper.StartModifySelectionWith(_index);
    _dragging = true;
    _pointerId = pointerId;
    _pressPoint = viewportPoint;
    _startPosition = cropper.SelectionPosition();
    _startSize = cropper.SelectionSize();
    // The coordinates of the two sides that move. For a frame at (50, 80) sized (200, 150), handle
    // 0 stores (50, 80) and handle 3 stores (250, 230).
    _startEdges = {Has(_directions, Direction::Left) ? _startPosition.x : _startPosition.x + _startSize.x,
                   Has(_directions, Direction::Bottom) ? _startPosition.y : _startPosition.y + _startSize.y};
    return true;
}

void SelectionResizeHandlerV2::OnDrag(PhotoCropper& cropper, int pointerId, Vector2 viewportPoint) {
    if (!_dragging || pointerId != _pointerId) return;
    const float threshold = PhotoCropper::SelectionSnapToEdgeThreshold;
    const Vector2 oriented = cropper.OrientedImageSize();
    // Adding the pointer's travel, rather than using its position, keeps the offset between finger
    // and corner, so the frame does not jump when the press is slightly off the corner.
    Vector2 edge = _startEdges + (viewportPoint - _pressPoint);
    Vector2 position = _startPosition;
    Vector2 size = _startSize;
    if (Has(_directions, Direction::Left)) {
        if (edge.x < threshold) edge.x = 0;
        position.x = edge.x;
        // The width takes up what the left side moved, so the right side stays. From x 50 and
        // width 200, a left side dragged to 80 gives width 170, and the right side is still at
        // 250.
        size.x = _startSize.x - (edge.x - _startPosition.x);
    } else {
        if (edge.x > oriented.x - threshold) edge.x = oriented.x;
        size.x = edge.x - _startPosition.x;
    }
    if (Has(_directions, Direction::Bottom)) {
        if (edge.y < threshold) edge.y = 0;
        position.y = edge.y;
        size.y = _startSize.y - (edge.y - _startPosition.y);
    } else {
        if (edge.y > oriented.y - threshold) edge.y = oriented.y;
        size.y = edge.y - _startPosition.y;
    }
    // The size has no bounds here and turns negative when the corner is dragged past the fixed
    // one, so the limits are left to UpdateSelection, which is told which corner to hold.
    cropper.UpdateSelection(position, size, Pivot());
}

void SelectionResizeHandlerV2::OnEndDrag(PhotoCropper& cropper, int pointerId) {
    if (!_dragging || pointerId != _pointerId) return;
    _dragging = false;
    cropper.StopModifySelectionWith(_index);
}

// ---- gestures ----

int PhotoCropperImageHolderMovement::HandleAt(Vector2 viewportPoint) const {
    auto* cropper = _manager.Get();
    if (!cropper) return -1;
    const Vector2 p = cropper->SelectionPosition();
    const Vector2 end = p + cropper->SelectionSize();
    // In handle order, because the index found here is used directly in _handles.
    const Vector2 corners[4] = {p, {end.x, p.y}, {p.x, end.y}, end};
    int best = -1;
    // Starting at the radius with a <= test accepts a press exactly 32 away, and the nearest
    // corner wins. For a 40 by 40 frame at (100, 100), a press at (130, 135) is about 30 from the
    // upper-left corner and 11 from the upper-right, so the result is 3.
    float bestDistance = SelectionResizeHandlerV2::HitRadius;
    for (int i = 0; i < 4; ++i) {
        const float d = Vector2::Distance(corners[i], viewportPoint);
        if (d <= bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void PhotoCropperImageHolderMovement::Update() {
    auto* cropper = _manager.Get();
    if (!cropper || !cropper->IsOpen() || !cropper->Photo()) return;
    UpdateHandles(*cropper);
    UpdateMove(*cropper);
    UpdateZoom(*cropper);
    UpdateDesktopZoom(*cropper);
}

void PhotoCropperImageHolderMovement::UpdateHandles(PhotoCropper& cropper) {
    const Vector2 point = cropper.GetTouchPosition(Vector2(Input::MousePosition()));
    for (auto& handle : _handles) {
        if (!handle.IsDragging()) continue;
        // A gesture of the photo or a refit that took over ended the drag.
        if (cropper.UsingSelectionHandler() == false) {
            // Rebuilding the handler clears its drag without calling StopModifySelectionWith,
            // since the cropper has already let go of it.
            handle = SelectionResizeHandlerV2(handle.Index(), handle.Directions());
            continue;
        }
        handle.OnDrag(cropper, 0, point);
        // Tested after OnDrag, so the position at release still counts.
        if (!Input::GetMouseButton(0)) handle.OnEndDrag(cropper, 0);
    }
    // One finger or the mouse may start a drag; two fingers belong to the pinch.
    if (Input::GetMouseButtonDown(0) && Input::TouchCount() <= 1 && !cropper.UsingSelectionHandler()) {
        const int index = HandleAt(point);
        if (index >= 0) _handles[static_cast<std::size_t>(index)].OnBeginDrag(cropper, 0, point);
    }
}

void PhotoCropperImageHolderMovement::UpdateMove(PhotoCropper& cropper) {
    // Also turns false when a second finger lands, which ends the pan here before UpdateZoom can
    // start a pinch in the same frame.
    const bool canMove = Input::TouchCount() <= 1 && Input::GetMouseButton(0) && !cropper.UsingSelectionHandler();
    const Vector2 point = cropper.GetTouchPosition(Vector2(Input::MousePosition()));
    // The press itself must fall inside the viewport, so a button held down outside and slid in
    // does not pan. A press near a corner does not pan either, even if the cropper refused the
    // handle.
    if (!_isMoving && canMove && Input::GetMouseButtonDown(0) && InViewport(cropper, point) && HandleAt(point) < 0) {
        _isMoving = true;
        _initialLocalPointerPosition = point;
        _initialLocalPosition = cropper.ImageHolderPosition();
        cropper.StartImageHolderAction();
    }
    if (!_isMoving) return;
    if (!canMove) {
        _isMoving = false;
        // While a pinch is still on, the refit is left to its end.
        if (!_isScaling) EndGesture(cropper);
        return;
    }
    cropper.SetImageHolderPosition(_initialLocalPosition + (point - _initialLocalPointerPosition));
}

void PhotoCropperImageHolderMovement::UpdateZoom(PhotoCropper& cropper) {
    const bool twoFingers = Input::TouchCount() >= 2 && !cropper.UsingSelectionHandler();
    if (!_isScaling && twoFingers) {
        const Vector2 p1 = cropper.GetTouchPosition(Input::GetTouch(0).Position);
        const Vector2 p2 = cropper.GetTouchPosition(Input::GetTouch(1).Position);
        const float distance = Vector2::Distance(p1, p2);
        // Both the scale and the pivot are divided by the starting distance, so touches at the
        // same point cannot start a pinch.
        if (HandleAt(p1) >= 0 || distance <= 0) return;
        _isScaling = true;
        _initialDistance = distance;
        _initialTouchPos1 = p1;
        _initialScale = cropper.ImageHolderScale();
        cropper.StartImageHolderAction();
    }
    if (!_isScaling) return;
    if (!twoFingers) {
        _isScaling = false;
        if (!_isMoving) EndGesture(cropper);
        return;
    }
    const Vector2 p1 = cropper.GetTouchPosition(Input::GetTouch(0).Position);
    const Vector2 p2 = cropper.GetTouchPosition(Input::GetTouch(1).Position);
    // The share of the starting distance that the first finger has moved places the pivot between
    // the fingers. With fingers from x 100 and 200 now at 75 and 225, t is 25 / 100 = 0.25, the
    // scale is 1.5 times the starting one and the pivot is 75 + 150 * 0.25 = 112.5. If the first
    // finger rests, t is 0 and the pivot stays under it.
    const float t = std::clamp(Vector2::Distance(p1, _initialTouchPos1) / _initialDistance, 0.0f, 1.0f);
    const float scale = _initialScale * Vector2::Distance(p1, p2) / _initialDistance;
    cropper.ZoomImageHolder(scale, p1 + (p2 - p1) * t);
}

void PhotoCropperImageHolderMovement::UpdateDesktopZoom(PhotoCropper& cropper) {
    if (_isScaling || cropper.UsingSelectionHandler()) return;
    const float wheel = Input::MouseScrollDelta();
    int keys = 0;
    if (Input::GetKeyDown(engine::KeyCode::Plus)) ++keys;
    if (Input::GetKeyDown(engine::KeyCode::Minus)) --keys;
    // A wheel has no release to wait for, so the zoom counts as finished after WheelIdleSeconds
    // without a step. Plus and minus pressed in the same frame cancel out and count as no step.
    if (wheel == 0 && keys == 0) {
        if (_isWheelZooming) {
            // Unscaled time keeps this wait independent of the game's time scale.
            _noScalingTime += engine::Time::UnscaledDeltaTime();
            if (_noScalingTime >= WheelIdleSeconds) {
                _isWheelZooming = false;
                if (!_isMoving) EndGesture(cropper);
            }
        }
        return;
    }
    if (!_isWheelZooming) {
        _isWheelZooming = true;
        cropper.StartImageHolderAction();
    }
    _noScalingTime = 0;
    // When wheel and keys act in the same frame, the pointer is the pivot.
    const Vector2 pivot = wheel != 0 ? cropper.GetTouchPosition(Vector2(Input::MousePosition()))
                                     : cropper.SelectionPosition() + cropper.SelectionSize() * 0.5f;
    // Powers make opposite steps cancel: one notch up is 1.1, one down is 1 / 1.1, and two up are
    // 1.21.
    const float factor = std::pow(1.0f + WheelStepZoom, wheel) * std::pow(1.0f + KeyStepZoom, static_cast<float>(keys));
    cropper.ZoomImageHolder(cropper.ImageHolderScale() * factor, pivot);
}

// Shared end of pan, pinch and wheel zoom. The refit may expand but not shrink the photo, so a
// zoomed-in view is kept, and it is animated rather than instant.
void PhotoCropperImageHolderMovement::EndGesture(PhotoCropper& cropper) {
    // Grow back when the photo no longer covers the frame, and pull it back over the frame.
    cropper.FitImageHolderToSelection(false, true, false);
    cropper.EndImageHolderAction();
}

// Forgets gestures in progress without a refit; otherwise a later enable could resume them from
// old positions. The idle time needs no reset, as the next zoom step sets it to zero.
void PhotoCropperImageHolderMovement::OnDisable() {
    _isMoving = _isScaling = _isWheelZooming = false;
    for (auto& handle : _handles) handle = SelectionResizeHandlerV2(handle.Index(), handle.Directions());
}

}  // namespace Game
