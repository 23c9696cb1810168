#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

// Keeps its rect (a full-screen panel under a root canvas) on the safe area: anchors at the safe
// area's share of the screen, no offsets. Follows changes of the screen or the safe area.
class SafeAreaFitter : public Component {
public:
    ENGINE_CLONEABLE(SafeAreaFitter)

    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update() override;

private:
    Rect _applied{-1, -1, -1, -1};
    Vector2 _screen{-1, -1};
};

}  // namespace engine
