#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::~Scene() { DestroyAll(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& object : _objects)
        if (!object->IsDestroyed() && object->GetTransform() && !object->GetTransform()->Parent())
            roots.push_back(object.get());
    return roots;
}

void Scene::Add(std::shared_ptr<GameObject> object) {
    object->_scene = this;
    _objects.push_back(std::move(object));
}

std::shared_ptr<GameObject> Scene::Remove(GameObject* object) {
    // Objects mostly go newest first (children before parents, last made first), so look from the back.
    auto it = std::find_if(_objects.rbegin(), _objects.rend(),
                           [object](const std::shared_ptr<GameObject>& o) { return o.get() == object; });
    if (it == _objects.rend()) return nullptr;
    auto kept = *it;
    _objects.erase(std::next(it).base());
    return kept;
}

void Scene::DestroyAll() {
    _loaded = false;
    // Roots first, last made first; each takes its children with it.
    auto objects = _objects;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject* object = it->get();
        if (!object->IsDestroyed() && object->GetTransform() && !object->GetTransform()->Parent())
            Object::DestroyImmediate(object);
    }
    for (auto& object : objects) Object::DestroyImmediate(object.get());
    _objects.clear();
}

}  // namespace engine
