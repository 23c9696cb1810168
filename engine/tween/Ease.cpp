/*
 * Maps progress to an eased value with one closed formula per kind; each gives 0 at 0 and 1 at 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// With this value InBack dips to about -0.1 near t = 0.42, and OutBack, its mirror image, peaks at
// about 1.1 near 0.58.
constexpr double BackOvershoot = 1.70158;
}

double EvaluateEase(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
        case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InBack: return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
        case Ease::OutBack: {
            double u = t - 1;
            return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
        }
        case Ease::InOutSine: return -(std::cos(std::numbers::pi * t) - 1) / 2;
    }
    return t;
}

}  // namespace engine
