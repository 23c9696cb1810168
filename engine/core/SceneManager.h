#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Scenes are built in code: a scene's builder makes its objects when the scene loads.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);

    // Single mode unloads every loaded scene first (objects kept across loads stay).
    // Throws ArgumentException for a name nobody registered.
    static Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Same as LoadScene; done by the time it returns, awaitable for callers that want a task.
    static Task<void> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(const std::string& name);

    // The scene new objects go to. A scene is made on demand when none is loaded.
    static Scene& GetActiveScene();
    static Scene* GetSceneByName(const std::string& name);
    // Loaded scenes in load order, then the scene of objects kept across loads.
    static std::vector<Scene*> LoadedScenes();

    // Moves a root object (with its children) to the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Frame loop hooks.
    static void RunUpdate();
    static void RunLateUpdate();
    static void QueueDestroy(Object* object);
    static void ProcessDestroys();

    // Destroys everything (between tests, and at shutdown).
    static void Reset();
    // Forgets registered scene builders as well.
    static void ClearRegistrations();

private:
    friend class GameObject;
    static Scene& SceneFor(Transform* parent);
};

// The first active object with a component of type T (derived types match), searched through
// the loaded scenes in order, then the objects kept across loads. Disabled components count;
// objects inactive in the hierarchy don't.
template <class T>
T* FindFirstObjectByType() {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (const auto& object : scene->ObjectSlots())
            if (object && !object->IsDestroyed() && object->ActiveInHierarchy())
                if (auto* found = object->template GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsByType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (const auto& object : scene->ObjectSlots())
            if (object && !object->IsDestroyed() && (includeInactive || object->ActiveInHierarchy()))
                for (auto* c : object->template GetComponents<T>()) found.push_back(c);
    return found;
}

}  // namespace engine
