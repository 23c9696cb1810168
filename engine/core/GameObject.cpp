/*
 * Creates, copies, switches and tears down the nodes of a scene tree. Components are held by
 * shared pointers, and the transform, which links a node to its parent and children, is a raw
 * pointer to one of them. Active-in-hierarchy is a cached value: SetActive updates the cache for
 * the subtree first and only then runs the component callbacks. Those callbacks may change the
 * tree, so the loops that run them go over copies of the lists.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), parent, std::make_shared<Transform>());
}

GameObject* GameObject::Create(std::string name, Transform* parent, std::shared_ptr<Transform> transform) {
    if (!transform) throw ArgumentNullException("transform");
    auto object = std::make_shared<GameObject>(std::move(name));
    GameObject* raw = object.get();
    // The object joins its scene before it gets a transform, because adding a component to an
    // active object runs its Awake at once. The raw pointer returned here relies on the scene's
    // ownership.
    SceneManager::SceneFor(parent).Add(object);
    raw->AddComponentInstance(std::move(transform));
    if (parent) raw->_transform->SetParent(parent, false);
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) throw ArgumentNullException("original");
    auto transform = std::dynamic_pointer_cast<Transform>(original->_transform->Clone());
    // A derived transform that inherits its base's Clone passes the cast but fails this exact type
    // check. Checking before Create means a refusal leaves no half-made object in the scene.
    if (!transform || typeid(*transform) != typeid(*original->_transform))
        throw NotSupportedException("Transform '" + DemangledTypeName(typeid(*original->_transform)) +
                                    "' needs its own ENGINE_CLONEABLE to be copied.");
    GameObject* copy = Create(original->Name(), parent, std::move(transform));
    // Build the whole copy inactive so every component exists before any Awake runs.
    copy->_activeSelf = false;
    // SetActive would also run the disable callbacks; setting the flag and refreshing the cache
    // does not.
    copy->RefreshActiveInHierarchy();
    copy->_layer = original->_layer;
    for (auto& component : original->_components) {
        // The transform was already cloned and attached above, so cloning it here would add a
        // second one.
        if (component.get() == original->_transform || component->IsDestroyed()) continue;
        auto clone = component->Clone();
        // A derived component that forgot ENGINE_CLONEABLE would come back as its base.
        if (typeid(*clone) != typeid(*component))
            throw NotSupportedException("Component '" + DemangledTypeName(typeid(*component)) +
                                        "' needs its own ENGINE_CLONEABLE to be copied.");
        copy->AddComponentInstance(std::move(clone));
    }
    for (Transform* child : original->_transform->Children()) Instantiate(child->GetGameObject(), copy->_transform);
    // For a nested copy the parent's copy is still inactive, so this only records the flag. On the
    // outermost copy it starts Awake and OnEnable for the whole new tree, provided its own parent
    // is active.
    copy->SetActive(original->_activeSelf);
    return copy;
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = _transform ? _transform->Parent() : nullptr;
    // Reads the parent's cached value, so the parent must be refreshed first; the recursion below
    // works from the top down.
    const bool active = _activeSelf && (!parent || parent->GetGameObject()->_activeInHierarchy);
    // Descendants depend on this object only through this value, so an unchanged result means they
    // need no visit.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    if (_transform)
        for (Transform* child : _transform->Children()) child->GetGameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    RefreshActiveInHierarchy();
    // Under an inactive parent, switching on changes the flag but not the hierarchy state: it was
    // false and stays false, so no callback runs.
    if (ActiveInHierarchy() != was) PropagateActivation(was);
}

void GameObject::SetLayerRecursively(int layer) {
    _layer = layer;
    if (_transform)
        for (Transform* child : _transform->Children()) child->GetGameObject()->SetLayerRecursively(layer);
}

void GameObject::PropagateActivation(bool wasActive) {
    RunActivation(!wasActive);
    if (!_transform) return;
    auto children = _transform->Children();
    for (Transform* child : children) {
        GameObject* object = child->GetGameObject();
        // A child that is itself switched off didn't change.
        if (object->_activeSelf && !object->IsDestroyed()) object->PropagateActivation(wasActive);
    }
}

void GameObject::RunActivation(bool nowActive) {
    // The copy shares ownership, so a component removed by a callback lives until the loop ends.
    // One added meanwhile is not visited here; AddComponentInstance wakes it itself if the object
    // is active.
    auto components = _components;
    for (auto& component : components) {
        if (component->IsDestroyed()) continue;
        if (nowActive) {
            component->RunAwake();
            // Awake may have switched us off again.
            if (!ActiveInHierarchy()) return;
            component->RunEnable();
        } else {
            component->RunDisable();
        }
    }
}

void GameObject::AddComponentInstance(std::shared_ptr<Component> component) {
    if (IsDestroyed()) throw InvalidOperationException("Can't add a component to a destroyed object.");
    // Attached before any callback, so that Awake can already reach its object.
    component->Attach(this);
    Component* raw = component.get();
    _components.push_back(std::move(component));
    // The first transform added becomes the object's transform; a later one doesn't replace it.
    if (!_transform) _transform = dynamic_cast<Transform*>(raw);
    if (ActiveInHierarchy()) {
        raw->RunAwake();
        if (ActiveInHierarchy()) raw->RunEnable();
    }
}

void GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    if (IsDestroyed() || (!includeInactive && !ActiveInHierarchy())) return;
    if (!visit(*this)) return;
    if (!_transform) return;
    for (Transform* child : _transform->Children()) {
        bool more = true;
        // The recursive call returns nothing, so this wrapper remembers the visitor's last answer.
        // A false at any depth thereby stops the siblings at every level above, not just one
        // branch.
        child->GetGameObject()->VisitHierarchy(includeInactive, [&](const GameObject& g) {
            more = visit(g);
            return more;
        });
        if (!more) return;
    }
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [component](const std::shared_ptr<Component>& c) { return c.get() == component; });
    if (it != _components.end()) _components.erase(it);
}

void GameObject::DestroyNow() {
    if (IsDestroyed()) return;
    // Leaving the scene can drop the last shared reference, and members are still used after that.
    auto keep = shared_from_this();
    if (_transform) {
        auto children = _transform->Children();
        // Goes over a copy, last child first, because each child detaches itself from this
        // transform as it is destroyed.
        for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->GetGameObject()->DestroyNow();
    }
    auto components = _components;
    // Runs before MarkDestroyed, so the components' teardown still sees an object that is not
    // destroyed and whose token is not yet cancelled by it.
    for (auto& component : components) component->RunDestroy();
    MarkDestroyed();
    if (_transform) _transform->DetachFromParent();
    if (_scene) _scene->Remove(this);
    _scene = nullptr;
}

}  // namespace engine
