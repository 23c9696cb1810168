#pragma once
// The game's scenes: "Start" (the start-up flow and its view) and "Game" (the home screens and
// play on one controller object). The names sit on the lowest floor so that the start-up flow can
// load a scene without knowing how scenes are assembled.
namespace Game {

inline constexpr const char* StartSceneName = "Start";
inline constexpr const char* GameSceneName = "Game";

}  // namespace Game
