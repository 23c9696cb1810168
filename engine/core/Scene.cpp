/*
 * Keeps a scene's game objects in a vector of slots in creation order, with each object storing
 * the index of its own slot so that removal needs no search. Adding, removing and compacting must
 * agree on that index and on `_holes`, the number of empty slots.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::~Scene() { DestroyAll(); }

std::vector<std::shared_ptr<GameObject>> Scene::Objects() const {
    std::vector<std::shared_ptr<GameObject>> objects;
    objects.reserve(_objects.size() - _holes);
    AppendObjects(objects);
    return objects;
}

void Scene::AppendObjects(std::vector<std::shared_ptr<GameObject>>& out) const {
    for (auto& object : _objects)
        if (object) out.push_back(object);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& object : _objects)
        if (object && !object->IsDestroyed() && object->GetTransform() && !object->GetTransform()->Parent())
            roots.push_back(object.get());
    return roots;
}

void Scene::Add(std::shared_ptr<GameObject> object) {
    object->_scene = this;
    object->_sceneIndex = _objects.size();
    _objects.push_back(std::move(object));
}

std::shared_ptr<GameObject> Scene::Remove(GameObject* object) {
    if (!object || object->_scene != this) return nullptr;
    const std::size_t index = object->_sceneIndex;
    // The stored index is trusted only if the slot still holds this very object.
    if (index >= _objects.size() || _objects[index].get() != object) return nullptr;
    auto kept = std::move(_objects[index]);
    _objects[index] = nullptr;
    ++_holes;
    // Empty slots at the end go at once, so a non-empty vector ends in a live object. Removing d
    // from [a, empty, empty, d] raises `_holes` from 2 to 3, then pops three slots and brings it
    // back to 0.
    while (!_objects.empty() && !_objects.back()) {
        _objects.pop_back();
        --_holes;
    }
    // With 65 holes, 129 slots are compacted (130 > 129) but 130 are not.
    if (_holes > 64 && _holes * 2 > _objects.size()) Compact();
    return kept;
}

void Scene::Compact() {
    std::size_t kept = 0;
    for (auto& object : _objects) {
        if (!object) continue;
        // The index is written before the move, which can leave `object` empty.
        object->_sceneIndex = kept;
        _objects[kept++] = std::move(object);
    }
    _objects.resize(kept);
    _holes = 0;
}

void Scene::DestroyAll() {
    _loaded = false;
    // Roots first, last made first; each takes its children with it.
    auto objects = Objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject* object = it->get();
        if (!object->IsDestroyed() && object->GetTransform() && !object->GetTransform()->Parent())
            Object::DestroyImmediate(object);
    }
    // Reaches the objects the first pass skipped, such as those without a transform; the copied
    // list keeps them all alive meanwhile.
    for (auto& object : objects) Object::DestroyImmediate(object.get());
    _objects.clear();
    _holes = 0;
}

}  // namespace engine
