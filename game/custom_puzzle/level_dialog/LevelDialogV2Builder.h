#pragma once

#include "engine/core/Transform.h"
#include "game/custom_puzzle/level_dialog/UILevelDialogV2.h"

namespace Game::LevelDialogV2Builder {

// The dialog in the game's theme, hidden.
UILevelDialogV2* Create(engine::Transform* parent);

}  // namespace Game::LevelDialogV2Builder
