#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/core/Transform.h"

namespace engine {

// The transform of UI objects: a rectangle placed by anchors inside its parent's rectangle.
//
// The anchors are fractions of the parent's rect; the rect's size is the anchored span plus
// sizeDelta, and its pivot sits anchoredPosition away from the pivot-weighted anchor point. A
// parent that is not a RectTransform counts as a zero-sized rect at its origin. The local position
// of the Transform always follows from these values: setting it (or the world position) moves
// anchoredPosition, and a change of the parent's rect moves the children along at once.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Bottom, Top };

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;
    ENGINE_CLONEABLE(RectTransform)

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // The lower-left and upper-right corners relative to their anchors.
    Vector2 OffsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const { return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot); }
    void SetOffsetMax(Vector2 value);

    // In local space: the pivot is the origin.
    engine::Rect Rect() const;
    Vector2 Size() const { return Rect().Size(); }
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const { corners = GetWorldCorners(); }
    // The axis-aligned bounds of the world corners (screen pixels under an overlay canvas).
    engine::Rect WorldRect() const;

    // Keeps the anchors; changes sizeDelta so the rect has `size` along `axis`.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` away from it, with `size` along that edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Stretches over the whole parent rect with no offsets.
    void StretchToParent();

    // Places this rect and its descendants again from their layout values.
    void ForceUpdateRectTransforms();

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;

private:
    engine::Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void PlaceSelf();
    void PlaceTree();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
    bool _placing = false;
};

}  // namespace engine
