#pragma once

#include "engine/core/Component.h"
#include "game/shell/controls/RectTransformParameter.h"

namespace engine {
class RectTransform;
}

namespace Game {

// A rect with one placement for portrait and one for landscape.
class UIOrientation : public engine::Component {
public:
    ENGINE_CLONEABLE(UIOrientation)

    void Setup(bool isPortrait);
    // Store the rect's current placement (for building screens).
    void SetPortraitParameter();
    void SetLandscapeParameter();

    void SetPortrait(const RectTransformParameter& parameter) { _portrait = parameter; }
    void SetLandscape(const RectTransformParameter& parameter) { _landscape = parameter; }
    const RectTransformParameter& Portrait() const { return _portrait; }
    const RectTransformParameter& Landscape() const { return _landscape; }

private:
    engine::RectTransform* Rect() const;

    RectTransformParameter _portrait;
    RectTransformParameter _landscape;
};

}  // namespace Game
