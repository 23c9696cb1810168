#pragma once

#include <functional>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace Game {

// Turns a quick swipe into one of four direction callbacks, raised while the pointer is still held
// as soon as it has travelled the threshold along either axis, at most once per press.
class FlickInputController : public engine::Component {
public:
    ENGINE_CLONEABLE(FlickInputController)

    enum class FlickDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

    std::function<void()> OnFlickLeft;
    std::function<void()> OnFlickRight;
    std::function<void()> OnFlickUp;
    std::function<void()> OnFlickDown;

    float Threshold() const { return _threshold; }
    void SetThreshold(float threshold) { _threshold = threshold; }
    bool IsWaitingFlick() const { return _bWaitingFlick; }

    // Throws ArgumentOutOfRangeException("dir") for a value outside the four directions.
    void Flick(FlickDirection dir);

protected:
    void Update() override;
    // A desktop mouse moves with no button held: a watch must not outlive the screen being shown.
    void OnDisable() override { _bWaitingFlick = false; }

private:
    engine::Vector3 _clickStartPosition{0, 0, 0};
    bool _bWaitingFlick = false;
    float _threshold = 30;
};

}  // namespace Game
