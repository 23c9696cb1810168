/*
 * Drives a component through its life: awake, enable, start, updates, disable, destroy. The Run
 * methods wrap the overridable callbacks, using flags to keep one-time calls single and to pair
 * each OnDisable with an earlier OnEnable. Exceptions from those callbacks are logged and stop
 * here.
 */
#include "engine/core/Component.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// A failing callback is logged and the frame goes on, as players expect of a game.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("Unknown exception in a component callback");
    }
}

}  // namespace

// Only the Object part and the enabled flag are copied; the game object link and the life-cycle
// flags start from their own defaults.
Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Component::~Component() = default;

Transform* Component::GetTransform() const { return _gameObject ? _gameObject->GetTransform() : nullptr; }

bool Component::IsActiveAndEnabled() const {
    return _enabled && !IsDestroyed() && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The new flag is kept even when no callback is due yet; RunEnable reads it later.
    if (!_gameObject || !_awoken || !_gameObject->ActiveInHierarchy()) return;
    if (enabled)
        RunEnable();
    else
        RunDisable();
}

std::shared_ptr<Component> Component::Clone() const {
    throw NotSupportedException("Component '" + Name() + "' can't be copied; mark it ENGINE_CLONEABLE.");
}

void Component::RunAwake() {
    if (_awoken) return;
    // Set before the callback, so a nested call or an exception doesn't cause a second Awake.
    _awoken = true;
    Guarded([this] { Awake(); });
}

void Component::RunEnable() {
    if (_enabledCalled || !_enabled || IsDestroyed()) return;
    _enabledCalled = true;
    Guarded([this] { OnEnable(); });
}

void Component::RunDisable() {
    // Without a matching OnEnable there is nothing to undo.
    if (!_enabledCalled) return;
    _enabledCalled = false;
    Guarded([this] { OnDisable(); });
}

void Component::RunStartIfNeeded() {
    if (_started) return;
    _started = true;
    Guarded([this] { Start(); });
}

void Component::RunUpdate() {
    Guarded([this] { Update(); });
}

void Component::RunLateUpdate() {
    Guarded([this] { LateUpdate(); });
}

void Component::RunDestroy() {
    if (IsDestroyed()) return;
    // Disable comes before destroy, and the mark comes last, so both callbacks run while the
    // component doesn't yet count as destroyed.
    RunDisable();
    // A component that never awoke gets no OnDestroy.
    if (_awoken) Guarded([this] { OnDestroy(); });
    MarkDestroyed();
}

void Component::DestroyNow() {
    if (IsDestroyed()) return;
    if (_gameObject && _gameObject->GetTransform() == this) {
        Log::Warning("A Transform can't be destroyed on its own; destroy its game object.");
        return;
    }
    // RemoveComponent may drop the last other reference; this one keeps the object alive until the
    // method returns.
    auto keep = shared_from_this();
    RunDestroy();
    if (_gameObject) _gameObject->RemoveComponent(this);
}

}  // namespace engine
