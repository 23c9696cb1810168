/*
 * Holds the settings shared by rows and columns; the two concrete classes at the end differ only
 * in the axis they pass to the constructor. Setters store the value and call SetDirty, whether or
 * not it changed.
 */
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart. With child control a child takes its preferred
// size (plus a share of the room left when force-expand is on); without, it keeps its own size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        _spacing = spacing;
        SetDirty();
    }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) {
        _childControlWidth = value;
        SetDirty();
    }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) {
        _childControlHeight = value;
        SetDirty();
    }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) {
        _childForceExpandWidth = value;
        SetDirty();
    }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) {
        _childForceExpandHeight = value;
        SetDirty();
    }

    void CalculateLayout() override;
    void SetLayout() override;

protected:
    // Protected, so the axis is chosen by a derived class; there is no setter to change it
    // afterwards.
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    std::size_t SettingsHash() const override;

private:
    // Axis 0 is width, 1 is height. Returns the preferred size when that axis is controlled, else
    // the child's current size.
    float ChildSize(const RectTransform* child, int axis) const;

    bool _vertical;
    float _spacing = 0;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    // Expand has an effect only together with child control on the same axis.
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    ENGINE_CLONEABLE(HorizontalLayoutGroup)
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    ENGINE_CLONEABLE(VerticalLayoutGroup)
};

}  // namespace engine
