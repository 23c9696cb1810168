/*
 * Supplies the game's title from a single string literal.
 */
#include "game/Game.h"

namespace Game {

const char* GameName() { return "Picture Swap"; }

}  // namespace Game
