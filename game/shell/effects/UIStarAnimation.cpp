/*
 * Hands the star sprite template to the flight that runs the claim.
 */
#include "game/shell/effects/UIStarAnimation.h"

#include "game/shell/effects/UIStarOneAnimation.h"

namespace Game {

void UIStarAnimation::Setup(UIStarOneAnimation* templateSprite) { _flight.Setup(templateSprite); }

}  // namespace Game
