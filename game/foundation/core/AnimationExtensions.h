#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/tween/Tween.h"

namespace Game {

class AnimationExtensions {
public:
    // Completes when the animation ends. A cancelled token kills the animation where it is and the
    // task ends as cancelled.
    static engine::Task<void> ToTask(engine::Tween animation, engine::CancellationToken ct) {
        return engine::ToTask(std::move(animation), ct);
    }
};

}  // namespace Game
