/*
 * Holds plain values that layout code reads when it needs them: LayoutGroup::RectChildren leaves
 * out a child whose enabled element ignores layout, and LayoutUtility takes sizes from here first.
 */
#pragma once

#include "engine/core/Component.h"

namespace engine {

// Per-child overrides for layout groups and fitters. Negative values are unset.
class LayoutElement : public Component {
public:
    ENGINE_CLONEABLE(LayoutElement)

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }

private:
    bool _ignoreLayout = false;
    // Zero counts as set: a preferred width of 0 is used as it is, without asking the object's
    // groups or graphics.
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
};

}  // namespace engine
