/*
 * Lists and loads scenes by the names the engine has registered, testing a name before loading so
 * that an unknown one leaves the current scene alone.
 */
#include "game/devtools/SceneLauncher.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"

namespace Game::DevTools {

std::vector<std::string> SceneNames() { return engine::RegisteredSceneNames(); }

bool OpenScene(const std::string& name) {
    if (!engine::SceneManager::HasScene(name)) return false;
    engine::SceneManager::LoadScene(name);
    return true;
}

std::string UnknownSceneMessage(const std::string& name) {
    std::string message = "Unknown scene '" + name + "'. Registered scenes:";
    const auto names = SceneNames();
    if (names.empty()) return message + " none";
    // A space goes before the first name and a comma before later ones.
    for (std::size_t i = 0; i < names.size(); ++i) message += (i == 0 ? " " : ", ") + names[i];
    return message;
}

}  // namespace Game::DevTools
