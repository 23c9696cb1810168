/*
 * Holds the registered scene builders, the loaded scenes and the queue of pending destroys in one
 * shared state, and drives the component callbacks of each frame. Callbacks and builders can call
 * back into this code, so the functions here move or copy what they work on out of the state
 * before running foreign code. Scenes leave the loaded list before their objects are destroyed,
 * and the update passes walk a snapshot of objects instead of the live slots.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// `Active` points to a scene owned by `Loaded`, so it must be changed whenever that scene leaves
// the list. `Kept` stays outside `Loaded`, which is why a single-mode load doesn't touch it. The
// pending entries are weak, so queuing an object doesn't keep it alive.
struct SceneManagerState {
    std::map<std::string, SceneManager::SceneBuilder> Builders;
    std::vector<std::unique_ptr<Scene>> Loaded;
    Scene* Active = nullptr;
    std::unique_ptr<Scene> Kept;  // objects that survive scene loads
    std::vector<std::weak_ptr<Object>> PendingDestroys;
};

// The state is built on the first call, so scenes can be registered from static initialisers in
// other source files.
SceneManagerState& S() {
    static SceneManagerState state;
    return state;
}

const char* KeptSceneName = "DontDestroyOnLoad";

// Every object of every loaded scene, taken before any callback runs: callbacks may load scenes.
std::vector<std::shared_ptr<GameObject>> SnapshotObjects() {
    // The shared pointers keep each object alive for the whole pass, even if a callback destroys
    // it.
    std::vector<std::shared_ptr<GameObject>> objects;
    for (Scene* scene : SceneManager::LoadedScenes()) scene->AppendObjects(objects);
    return objects;
}

// Calls `run` for each component of `object`, as they were before the first call: a callback may
// add or remove components. `scratch` is reused so that a frame doesn't allocate per object.
template <class Run>
void ForEachComponent(const GameObject& object, std::vector<std::shared_ptr<Component>>& scratch, Run run) {
    scratch.assign(object.Components().begin(), object.Components().end());
    for (auto& c : scratch) run(c);
    scratch.clear();
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    S().Builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) { return S().Builders.count(name) > 0; }

std::vector<std::string> RegisteredSceneNames() {
    std::vector<std::string> names;
    // The map iterates in key order, which gives the sorted list that SceneRegistry.h promises.
    for (const auto& [name, builder] : S().Builders) names.push_back(name);
    return names;
}

Scene& SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto& s = S();
    auto builder = s.Builders.find(name);
    if (builder == s.Builders.end())
        throw ArgumentException("Scene '" + name + "' couldn't be loaded because it was never registered.", "name");
    // A copy, because callbacks or the builder itself may change the registrations while the load
    // is running.
    auto build = builder->second;
    if (mode == LoadSceneMode::Single) {
        // The list is taken out first, so code that runs during destruction finds no loaded scenes
        // and can't disturb this loop.
        auto old = std::move(s.Loaded);
        s.Loaded.clear();
        s.Active = nullptr;
        for (auto& scene : old) scene->DestroyAll();
    }
    s.Loaded.push_back(std::make_unique<Scene>(name));
    Scene& scene = *s.Loaded.back();
    // Set before the builder runs, so parentless objects it creates after a single-mode load land
    // in the new scene. An additive load leaves an already active scene active.
    if (mode == LoadSceneMode::Single || !s.Active) s.Active = &scene;
    if (build) build(scene);
    return scene;
}

Task<void> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    try {
        // The load happens right here; a failure travels in the returned task instead of being
        // thrown at the call.
        LoadScene(name, mode);
    } catch (...) {
        return FromException(std::current_exception());
    }
    return CompletedTask();
}

void SceneManager::UnloadScene(const std::string& name) {
    auto& s = S();
    auto it = std::find_if(s.Loaded.begin(), s.Loaded.end(),
                           [&](const std::unique_ptr<Scene>& scene) { return scene->Name() == name; });
    if (it == s.Loaded.end()) return;
    auto scene = std::move(*it);
    s.Loaded.erase(it);
    // The first remaining scene takes over before destruction starts. With none left,
    // GetActiveScene makes an "Untitled" one when next asked.
    if (s.Active == scene.get()) s.Active = s.Loaded.empty() ? nullptr : s.Loaded.front().get();
    scene->DestroyAll();
}

Scene& SceneManager::GetActiveScene() {
    auto& s = S();
    if (!s.Active) {
        s.Loaded.push_back(std::make_unique<Scene>("Untitled"));
        s.Active = s.Loaded.back().get();
    }
    return *s.Active;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (Scene* scene : LoadedScenes())
        if (scene->Name() == name) return scene;
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    auto& s = S();
    std::vector<Scene*> scenes;
    for (auto& scene : s.Loaded) scenes.push_back(scene.get());
    if (s.Kept) scenes.push_back(s.Kept.get());
    return scenes;
}

Scene& SceneManager::SceneFor(Transform* parent) {
    // A child goes to its parent's scene, whichever scene is active.
    if (parent && parent->GetGameObject() && parent->GetGameObject()->GetScene())
        return *parent->GetGameObject()->GetScene();
    return GetActiveScene();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    auto& s = S();
    if (!s.Kept) s.Kept = std::make_unique<Scene>(KeptSceneName);
    // Asking for a child moves the whole hierarchy from its root, so parent and children never end
    // up in different scenes through this call.
    Transform* root = object->GetTransform()->Root();
    std::vector<GameObject*> subtree;
    root->GetGameObject()->VisitHierarchy(true, [&](const GameObject& g) {
        subtree.push_back(const_cast<GameObject*>(&g));
        return true;
    });
    for (GameObject* member : subtree) {
        Scene* from = member->GetScene();
        if (from == s.Kept.get()) continue;
        // Remove has to come before Add, which overwrites the scene and slot index that Remove
        // checks. It hands over the owning pointer, or null if the scene doesn't hold the object.
        auto owned = from ? from->Remove(member) : nullptr;
        if (owned) s.Kept->Add(std::move(owned));
    }
}

void SceneManager::RunUpdate() {
    auto objects = SnapshotObjects();
    std::vector<std::shared_ptr<Component>> scratch;
    // Every Start due this frame runs before the first Update.
    for (auto& object : objects) {
        // Activity is read when the object's turn comes, so one switched off by an earlier
        // callback is skipped. Objects created during the pass aren't in the snapshot and wait for
        // a later call.
        if (!object->ActiveInHierarchy()) continue;
        ForEachComponent(*object, scratch, [](const std::shared_ptr<Component>& c) {
            if (c->IsActiveAndEnabled()) c->RunStartIfNeeded();
        });
    }
    for (auto& object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        ForEachComponent(*object, scratch, [](const std::shared_ptr<Component>& c) {
            // A component enabled after the Start pass hasn't started yet, so it gets no Update
            // until a later call has started it.
            if (c->IsActiveAndEnabled() && c->_started) c->RunUpdate();
        });
    }
}

void SceneManager::RunLateUpdate() {
    auto objects = SnapshotObjects();
    std::vector<std::shared_ptr<Component>> scratch;
    for (auto& object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        ForEachComponent(*object, scratch, [](const std::shared_ptr<Component>& c) {
            if (c->IsActiveAndEnabled() && c->_started) c->RunLateUpdate();
        });
    }
}

void SceneManager::QueueDestroy(Object* object) { S().PendingDestroys.push_back(object->weak_from_this()); }

void SceneManager::ProcessDestroys() {
    auto& s = S();
    while (!s.PendingDestroys.empty()) {
        // The batch is moved out because destroying an object may queue more. Those go to the
        // emptied list, and the outer loop repeats until nothing is queued.
        auto pending = std::move(s.PendingDestroys);
        s.PendingDestroys.clear();
        for (auto& weak : pending)
            if (auto object = weak.lock()) Object::DestroyImmediate(object.get());
    }
}

void SceneManager::Reset() {
    auto& s = S();
    auto loaded = std::move(s.Loaded);
    s.Loaded.clear();
    s.Active = nullptr;
    for (auto& scene : loaded) scene->DestroyAll();
    auto kept = std::move(s.Kept);
    if (kept) kept->DestroyAll();
    // Cleared last, so requests queued while the scenes were being destroyed are dropped too. The
    // builders stay registered.
    s.PendingDestroys.clear();
}

void SceneManager::ClearRegistrations() { S().Builders.clear(); }

}  // namespace engine
