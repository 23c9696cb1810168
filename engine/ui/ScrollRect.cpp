/*
 * Moves a content rect inside a view through its anchored position, by drag, inertia, spring or
 * normalized value. Drag handlers place the content straight from the pointer, while LateUpdate
 * measures the velocity of that motion and, once the drag ends, uses it to coast or spring back.
 * Both rely on CalculateOffset, which compares content and view bounds in the viewport's local
 * space. LateUpdate also compares the position with the last one recorded and raises the change
 * event, so listeners hear of a move there and not inside the setters.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// How far content goes when pulled `overStretching` past an edge of a view `viewSize` long.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result grows ever more slowly and stays below viewSize. Pulling 100 past the edge of a
    // view 100 long shows about 35; pulling 200 shows about 52.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

// A critically damped spring towards `target`, reaching it in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) { _content = Ref<RectTransform>(content); }

RectTransform* ScrollRect::Viewport() const {
    if (auto* v = _viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}

void ScrollRect::SetViewport(RectTransform* viewport) { _viewport = Ref<RectTransform>(viewport); }

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = Viewport();
    return view ? view->Rect() : Rect::Zero();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* content = _content.Get();
    RectTransform* view = Viewport();
    if (!content || !view) return Rect::Zero();
    Matrix4x4 toView = view->WorldToLocalMatrix();
    auto corners = content->GetWorldCorners();
    Vector2 min = toView.MultiplyPoint3x4(corners[0]), max = min;
    for (auto& c : corners) {
        Vector2 p = toView.MultiplyPoint3x4(c);
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    // Content smaller than the view sits where its pivot puts it.
    Rect viewRect = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float shortBy = viewRect.Size()[axis] - (max[axis] - min[axis]);
        if (shortBy > 0) {
            // Pads the bounds up to the view's size, split by the pivot. Content 60 long in a view
            // of 100 with pivot 1 gets all 40 at its min end, so it counts as filling the view
            // when its max edge touches the view's.
            min[axis] -= shortBy * content->Pivot()[axis];
            max[axis] += shortBy * (1 - content->Pivot()[axis]);
        }
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted || !_content) return offset;
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    // Tests the content as if already moved by delta; the result is the further shift that closes
    // any gap. With a view of 0..100 and content of 0..300, a delta of 20 leaves a gap of 20 at
    // the min side and returns -20.
    Vector2 min = content.Min() + delta, max = content.Max() + delta;
    if (_horizontal) {
        float minOffset = view.XMin() - min.x, maxOffset = view.XMax() - max.x;
        // A gap on the left first, so narrow content sits on the left.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (_vertical) {
        float minOffset = view.YMin() - min.y, maxOffset = view.YMax() - max.y;
        // A gap at the top first, so short content sits at the top.
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

bool ScrollRect::LocalCursor(Vector2 screenPoint, Vector2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(Viewport(), screenPoint, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.Button == 0) _velocity = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.Button != 0 || !IsActiveAndEnabled() || !_content) return;
    // Measured from the press position, so the first OnDrag also covers the distance the pointer
    // travelled before the drag was recognised.
    if (!LocalCursor(data.PressPosition, _pointerStart)) return;
    _contentStart = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || data.Button != 0 || !IsActiveAndEnabled() || !_content) return;
    Vector2 cursor;
    if (!LocalCursor(data.Position, cursor)) return;
    // Worked out from the drag's start rather than added up per event, so corrections at an edge
    // don't accumulate and the content stays tied to the pointer.
    Vector2 position = _contentStart + (cursor - _pointerStart);
    Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        Vector2 viewSize = ViewBounds().Size();
        // The offset has already put the content back at the edge; subtracting the damped stretch,
        // which has the same sign, lets it out again by less than the pointer moved.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // The velocity is kept, as LateUpdate needs it to carry the content on.
    if (data.Button == 0) _dragging = false;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = Vector2::Zero();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!_dragging && dt > 0 && (offset != Vector2::Zero() || _velocity != Vector2::Zero())) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring takes precedence over inertia on an axis that is past its edge, so
            // content is pulled back even with inertia off.
            if (_movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, _elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                _velocity[axis] = speed;
            } else if (_inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // velocity of 1000 falls to 135 after one second, however many frames that takes.
                _velocity[axis] *= std::pow(_decelerationRate, dt);
                if (std::fabs(_velocity[axis]) < 1) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (_movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && dt > 0) {
        // Must run before _previousPosition is updated below, or the measured velocity would be
        // zero. Blending by dt * 10 smooths out jerky frames; a frame of 0.02 s takes a fifth of
        // the new reading.
        Vector2 measured = (content->AnchoredPosition() - _previousPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, measured, dt * 10);
    }
    Vector2 now = content->AnchoredPosition();
    if (!_havePrevious || now != _previousPosition) {
        // The first pass only records a baseline, so the initial placement raises no event.
        bool first = !_havePrevious;
        _previousPosition = now;
        _havePrevious = true;
        if (!first) _onValueChanged.Invoke(NormalizedPosition());
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = content.Size()[axis] - view.Size()[axis];
        if (hidden <= 0.001f)
            out[axis] = view.Min()[axis] > content.Min()[axis] ? 1.0f : 0.0f;
        else
            out[axis] = (view.Min()[axis] - content.Min()[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* content = _content.Get();
    if (!content) return;
    Rect bounds = ContentBounds();
    Rect view = ViewBounds();
    float hidden = bounds.Size()[axis] - view.Size()[axis];
    // The inverse of NormalizedPosition. The value isn't clamped, so one outside 0..1 places the
    // content past an edge.
    float wantedMin = view.Min()[axis] - value * hidden;
    float change = wantedMin - bounds.Min()[axis];
    if (std::fabs(change) <= 0.01f) return;
    Vector2 position = content->AnchoredPosition();
    position[axis] += change;
    // Bypasses SetContentAnchoredPosition, so an axis closed to dragging can still be set from
    // code.
    content->SetAnchoredPosition(position);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

}  // namespace engine
