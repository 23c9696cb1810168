#pragma once
// The game's scenes: "Start" (the start-up flow and its view) and "Game" (the home screens and
// play on one controller object). Scene assembly is the one place that knows what each holds.
#include "game/foundation/core/SceneNames.h"

namespace Game::GameScenes {

using Game::GameSceneName;
using Game::StartSceneName;

// The room decoration game's developer scene, registered in development builds.
inline constexpr const char* RoomDecoSceneName = "RoomDeco";

// Registers both scenes (and the developer scenes in development builds) with the scene manager (again after
// ClearRegistrations).
void Register();

}  // namespace Game::GameScenes
