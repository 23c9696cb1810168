#pragma once

#include <optional>
#include <utility>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Screen.h"

namespace engine {
class RectTransform;
}

namespace Game {

// Fits its rect to the device's safe area (engine::SafeArea), as anchors in screen fractions,
// recomputed only when the safe area or the orientation changes.
class SafeAreaFitter : public engine::Component {
public:
    ENGINE_CLONEABLE(SafeAreaFitter)

    // Min and max anchors; none on a screen with no size (a minimised window), where no fraction
    // means anything.
    static std::optional<std::pair<engine::Vector2, engine::Vector2>> AnchorsFor(const engine::Rect& safeArea,
                                                                                 int screenWidth, int screenHeight);

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();

    engine::RectTransform* _safeAreaContent = nullptr;  // our own rect, owned by our object
    std::optional<engine::Rect> _lastSafeArea;
    engine::ScreenOrientation _screenOrientation = engine::ScreenOrientation::Unknown;
};

}  // namespace Game
