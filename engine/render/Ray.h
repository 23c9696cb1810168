/*
 * Gives the point at a distance along a unit-length direction.
 */
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct Ray {
    Vector3 Origin;
    Vector3 Direction;  // unit length

    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

}  // namespace engine
