#pragma once

#include "engine/base/Math.h"

namespace Game {

// One stored placement of a rect: where it sits and how big it is.
struct RectTransformParameter {
    engine::Vector2 _anchoredPosition;
    engine::Vector2 _sizeDelta;
};

}  // namespace Game
