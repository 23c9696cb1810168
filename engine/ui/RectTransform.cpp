/*
 * Turns anchors, pivot, anchored position and size delta into the transform's local position and a
 * pivot-centred rectangle. Layout flows downwards: a setter stores its values, then places this
 * rect and, where its rectangle may have changed, the RectTransform children. Control also runs
 * the other way, since a position written straight to the transform is converted back into
 * _anchoredPosition.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

void RectTransform::SetAnchorMin(Vector2 value) {
    _anchorMin = value;
    PlaceTree();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    _anchorMax = value;
    PlaceTree();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    PlaceTree();
}

void RectTransform::SetPivot(Vector2 value) {
    _pivot = value;
    PlaceTree();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    _anchoredPosition = value;
    // Rect() doesn't depend on the anchored position, so the children's layout stays valid and
    // only this node needs placing.
    PlaceSelf();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    _sizeDelta = value;
    PlaceTree();
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 change = value - OffsetMin();
    _sizeDelta -= change;
    // Shifting the position by the part of the change above the pivot keeps OffsetMax fixed. With
    // pivot 0.5, size 100 and position 0, moving the min offset from -50 to -30 gives size 80 and
    // position 10, so the max offset is still 50.
    _anchoredPosition += Vector2::Scale(change, Vector2::One() - _pivot);
    PlaceTree();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 change = value - OffsetMax();
    _sizeDelta += change;
    _anchoredPosition += Vector2::Scale(change, _pivot);
    PlaceTree();
}

engine::Rect RectTransform::ParentRect() const {
    if (auto* parent = dynamic_cast<const RectTransform*>(Parent())) return parent->Rect();
    return engine::Rect::Zero();
}

engine::Rect RectTransform::Rect() const {
    engine::Rect parent = ParentRect();
    Vector2 size = Vector2::Scale(parent.Size(), _anchorMax - _anchorMin) + _sizeDelta;
    return {-Vector2::Scale(_pivot, size), size};
}

Vector2 RectTransform::AnchorReference() const {
    engine::Rect parent = ParentRect();
    Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parent.Position() + Vector2::Scale(parent.Size(), anchor);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    engine::Rect r = Rect();
    return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
            Vector3{r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Matrix4x4 toWorld = LocalToWorldMatrix();
    for (auto& c : corners) c = toWorld.MultiplyPoint3x4(c);
    return corners;
}

engine::Rect RectTransform::WorldRect() const {
    auto corners = GetWorldCorners();
    Vector2 min = corners[0], max = corners[0];
    for (auto& c : corners) {
        min = Vector2::Min(min, c);
        max = Vector2::Max(max, c);
    }
    return engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    float parentSize = ParentRect().Size()[i];
    // Solves Rect()'s size formula for the size delta, so under stretched anchors the result can
    // be negative.
    _sizeDelta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    PlaceTree();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    // The anchored position locates the pivot, not the edge. For the right edge with inset 10,
    // size 50 and pivot 0.5 it is -35, which puts the rect's right side at -10.
    _anchoredPosition[axis] = fromEnd ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    PlaceTree();
}

void RectTransform::StretchToParent() {
    _anchorMin = Vector2::Zero();
    _anchorMax = Vector2::One();
    _sizeDelta = Vector2::Zero();
    _anchoredPosition = Vector2::Zero();
    PlaceTree();
}

void RectTransform::ForceUpdateRectTransforms() { PlaceTree(); }

void RectTransform::PlaceSelf() {
    Vector2 position = AnchorReference() + _anchoredPosition;
    // The flag makes OnTransformChanged ignore this write; the position is being derived from
    // _anchoredPosition here, not the reverse.
    _placing = true;
    SetLocalPosition(Vector3{position.x, position.y, LocalPosition().z});
    _placing = false;
}

void RectTransform::PlaceTree() {
    PlaceSelf();
    // A plain Transform child ends the walk: rects below it see a zero parent rect, so their
    // layout doesn't depend on this one.
    for (Transform* child : Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->PlaceTree();
}

void RectTransform::OnTransformChanged() {
    if (_placing) return;
    // Someone moved the transform directly (a tween, SetPosition): the anchored position follows.
    _anchoredPosition = Vector2(LocalPosition()) - AnchorReference();
}

void RectTransform::OnParentChanged() { PlaceTree(); }

}  // namespace engine
