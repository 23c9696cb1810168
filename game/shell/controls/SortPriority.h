#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Game {

// A row's place in its parent: higher priorities come first.
class SortPriority : public engine::Component {
public:
    ENGINE_CLONEABLE(SortPriority)

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    // Moves every child of `parent` that carries a priority to the end, highest first; equal
    // priorities keep their order, and children without one stay in front.
    static void SortChildren(engine::Transform* parent);

private:
    int _priority = 0;
};

}  // namespace Game
