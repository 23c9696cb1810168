#pragma once

namespace engine {

// How a tween's progress maps to its value. OutQuad is the default of every tween.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InBack, OutBack, InOutSine };

// `t` in [0, 1]; the back eases overshoot outside [0, 1] on the way.
double EvaluateEase(Ease ease, double t);

}  // namespace engine
