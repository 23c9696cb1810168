#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

// A node of a scene: a name, a layer, an active flag, a Transform and other components.
class GameObject : public Object {
public:
    // Made in the active scene (under `parent` when given); use these, not the constructor.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Same, with a transform of a derived kind (a RectTransform for UI objects).
    static GameObject* Create(std::string name, Transform* parent, std::shared_ptr<Transform> transform);
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, std::make_shared<TTransform>());
    }
    // A copy of `original` and its children, with copies of their components.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

    explicit GameObject(std::string name);
    ~GameObject() override;

    Transform* GetTransform() const { return _transform; }
    Scene* GetScene() const { return _scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy && !IsDestroyed(); }
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    // Sets the layer on this object and every descendant.
    void SetLayerRecursively(int layer);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponentInstance(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) found.push_back(t);
        return found;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& g) {
            if (!found) found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&](const GameObject& g) {
            for (auto* t : g.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend class Transform;

    void AddComponentInstance(std::shared_ptr<Component> component);
    void VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    // Active-in-hierarchy changed from `wasActive`: runs Awake/OnEnable or OnDisable below here.
    void PropagateActivation(bool wasActive);
    void RunActivation(bool nowActive);
    // Recomputes the cached active-in-hierarchy state here and below, after a change of this
    // object's own state or of its parent.
    void RefreshActiveInHierarchy();
    void DestroyNow() override;
    void RemoveComponent(Component* component);

    std::vector<std::shared_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;  // _activeSelf and the parent's, kept by RefreshActiveInHierarchy
    int _layer = 0;
    std::size_t _sceneIndex = 0;  // where the owning scene keeps it
};

}  // namespace engine

#include "engine/core/Transform.h"

template <class T>
T* engine::Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}
