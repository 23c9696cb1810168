#pragma once

#include "engine/core/Component.h"

namespace engine {

// Sizes its own rect to its preferred size (a scroll view's content to its layout group's).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    ENGINE_CLONEABLE(ContentSizeFitter)

    FitMode HorizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
    FitMode VerticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode) { _vertical = mode; }

    // Applies the fit now (the layout rebuild calls this before the object's group places children).
    void Apply();

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace engine
