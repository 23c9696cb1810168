#pragma once
// What the scene manager can load, for tools that open a scene by name. Apart from
// SceneManager.h, which nearly every screen includes, because only launchers need it.
#include <string>
#include <vector>

namespace engine {

// The names given to SceneManager::RegisterScene, sorted.
std::vector<std::string> RegisteredSceneNames();

}  // namespace engine
