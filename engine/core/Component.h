#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a game object. The callbacks follow the usual order: Awake when the
// object is first active, OnEnable/OnDisable as it becomes (in)active, Start before the first
// Update, then Update and LateUpdate every frame while enabled, OnDestroy last.
class Component : public Object {
public:
    Component() = default;
    // A copy belongs to no object until added to one.
    Component(const Component& other);
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Copies for Instantiate; components that can be copied say so with ENGINE_CLONEABLE.
    virtual std::shared_ptr<Component> Clone() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void DestroyNow() override;

private:
    friend class GameObject;
    friend class SceneManager;

    void Attach(GameObject* owner) { _gameObject = owner; }
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStartIfNeeded();
    void RunUpdate();
    void RunLateUpdate();
    void RunDestroy();

    GameObject* _gameObject = nullptr;  // the owner outlives its components
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine

// Inside a component class: lets Instantiate copy it with its copy constructor.
#define ENGINE_CLONEABLE(Type) \
    std::shared_ptr<::engine::Component> Clone() const override { return std::make_shared<Type>(*this); }

#include "engine/core/GameObject.h"
