/*
 * Measures and places children along one line, with `main` as the stacking axis and `cross` as the
 * other. CalculateLayout builds the preferred size from the children, and SetLayout later spreads
 * them over the size the rect really has. Both take child sizes from ChildSize, so child control
 * affects measuring and placing alike.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <bit>

#include "engine/ui/RectTransform.h"

namespace engine {

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform* child, int axis) const {
    bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    return control ? LayoutUtility::GetPreferredSize(child, axis) : child->Size()[axis];
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout() {
    auto children = RectChildren();
    int main = _vertical ? 1 : 0;
    for (int axis = 0; axis < 2; ++axis) {
        float total = 0;
        for (auto* child : children) {
            float size = ChildSize(child, axis);
            // Sizes add up along the line but only the largest counts across it: a row of 50x20
            // and 70x30 with spacing 10 prefers 130x30, plus padding.
            total = axis == main ? total + size : std::max(total, size);
        }
        if (axis == main && children.size() > 1) total += _spacing * static_cast<float>(children.size() - 1);
        _preferred[axis] = total + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    auto children = RectChildren();
    auto* rect = GetRectTransform();
    // The empty check also protects `children.size() - 1` below, which is unsigned and would wrap
    // around.
    if (!rect || children.empty()) return;
    int main = _vertical ? 1 : 0;
    int cross = 1 - main;
    Vector2 size = rect->Size();

    // Cross axis: each child on its own, aligned within the padded room.
    float crossRoom = size[cross] - (cross == 0 ? _padding.Horizontal() : _padding.Vertical());
    bool crossControl = cross == 0 ? _childControlWidth : _childControlHeight;
    bool crossExpand = cross == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    for (auto* child : children) {
        // Filling the cross axis takes both control and expand; otherwise the child keeps its
        // ChildSize and is aligned in the room left.
        float childSize = crossControl && crossExpand ? crossRoom : ChildSize(child, cross);
        float start = (cross == 0 ? _padding.Left : _padding.Top) + (crossRoom - childSize) * AlignmentOnAxis(cross);
        SetChildAlongAxis(child, cross, start, childSize);
    }

    // Main axis: one after another; spare room goes to the children (expand) or to alignment.
    bool mainControl = main == 0 ? _childControlWidth : _childControlHeight;
    bool mainExpand = main == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    std::vector<float> sizes;
    float total = _spacing * static_cast<float>(children.size() - 1);
    float flexibleTotal = 0;
    for (auto* child : children) {
        sizes.push_back(ChildSize(child, main));
        total += sizes.back();
        // With expand on, all children weigh the same and their own flexible sizes are not
        // consulted.
        flexibleTotal += mainExpand ? 1.0f : LayoutUtility::GetFlexibleSize(child, main);
    }
    float room = size[main] - (main == 0 ? _padding.Horizontal() : _padding.Vertical());
    float spare = room - total;
    float position = main == 0 ? _padding.Left : _padding.Top;
    if (mainControl && spare > 0 && flexibleTotal > 0) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            float share = mainExpand ? 1.0f : LayoutUtility::GetFlexibleSize(children[i], main);
            // Shares are fractions of flexibleTotal, so together they use up the spare room. In a
            // room of 300, children of 100 and 50 with spacing 10 leave 140; with expand each gets
            // 70, and 170 + 10 + 120 = 300.
            sizes[i] += spare * share / flexibleTotal;
        }
    } else {
        // Spare may be negative: children that overflow by 40 with centre alignment start 20
        // before the padding edge, so they stick out equally on both sides.
        position += spare * AlignmentOnAxis(main);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(children[i], main, position, sizes[i]);
        position += sizes[i] + _spacing;
    }
}

std::size_t HorizontalOrVerticalLayoutGroup::SettingsHash() const {
    std::size_t hash = std::bit_cast<std::uint32_t>(_spacing);
    hash = hash * 31 + (_vertical ? 1 : 0);
    hash = hash * 31 + (_childControlWidth ? 1 : 0);
    hash = hash * 31 + (_childControlHeight ? 1 : 0);
    hash = hash * 31 + (_childForceExpandWidth ? 1 : 0);
    hash = hash * 31 + (_childForceExpandHeight ? 1 : 0);
    return hash;
}

}  // namespace engine
