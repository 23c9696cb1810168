#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Font.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }
};

// Base of the components that place their children. Children are the active RectTransforms below
// the object that do not ignore layout, in sibling order. Placed children are anchored to the
// group's top-left corner.
//
// The UI loop rebuilds layout every frame but a group only places its children again when
// something it reads changed (its size, its settings, the children, their sizes), so a child
// moved by a tween is not snapped back while nothing else moves. ForceRebuildLayoutImmediate
// places them regardless.
class LayoutGroup : public Component {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) {
        _padding = padding;
        SetDirty();
    }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) {
        _childAlignment = alignment;
        SetDirty();
    }

    std::vector<RectTransform*> RectChildren() const;
    RectTransform* GetRectTransform() const;

    // Preferred size from the children (CalculateLayout must have run).
    Vector2 PreferredSize() const { return _preferred; }
    virtual void CalculateLayout() = 0;
    virtual void SetLayout() = 0;

    void SetDirty() { _dirty = true; }
    // True when the inputs changed since the last SetLayout (and records them).
    bool TakeNeedsLayout();

protected:
    // 0, 0.5 or 1 along the axis (0 = x from the left, 1 = y from the top).
    float AlignmentOnAxis(int axis) const;
    // Places a child along one axis, `position` from the group's left or top edge.
    static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size);
    float StartOffset(int axis, float requiredSpace) const;
    virtual std::size_t SettingsHash() const = 0;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    Vector2 _preferred;

private:
    bool _dirty = true;
    std::size_t _lastHash = 0;
};

// Preferred sizes as layout sees them.
class LayoutUtility {
public:
    // A LayoutElement's preferred size if set, else a layout group's, else a graphic's, else 0.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
};

}  // namespace engine
