#pragma once
// Opens a registered scene by name for the developer scenes (`puzzle --scene NAME`), skipping the
// start scene. Present only in development builds.
#include <string>
#include <vector>

namespace Game::DevTools {

// Every scene the game registered, sorted.
std::vector<std::string> SceneNames();

// Loads the scene called `name`; false, with nothing loaded, when no scene has that name.
bool OpenScene(const std::string& name);

// "Unknown scene 'X'. Registered scenes: A, B" for a name OpenScene refused.
std::string UnknownSceneMessage(const std::string& name);

}  // namespace Game::DevTools
