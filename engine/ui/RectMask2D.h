#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the children of its object to the object's rect (a scroll view's viewport), for drawing
// and for hit tests. Needs no graphic.
class RectMask2D : public Component {
public:
    ENGINE_CLONEABLE(RectMask2D)
};

}  // namespace engine
