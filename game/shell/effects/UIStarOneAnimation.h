#pragma once

#include "game/shell/effects/UIGemOneAnimation.h"

namespace Game {

// One flying star of a star claim: the gem sprite's flight, drawn as a star.
class UIStarOneAnimation : public UIGemOneAnimation {
public:
    UIStarOneAnimation() = default;
    UIStarOneAnimation(const UIStarOneAnimation& other) = default;
    ENGINE_CLONEABLE(UIStarOneAnimation)
};

}  // namespace Game
