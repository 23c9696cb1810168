#include "engine/core/Object.h"

#include <atomic>

#include "engine/async/Task.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
std::atomic<int> s_nextId{1};
}

Object::Object() : _instanceId(s_nextId++) {}
Object::Object(std::string name) : _name(std::move(name)), _instanceId(s_nextId++) {}
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), _name(other._name), _instanceId(s_nextId++) {}

Object::~Object() {
    // A token handed out must still end as cancelled when the object goes without Destroy.
    if (_destroySource && !_destroySource->IsCancellationRequested()) {
        try {
            _destroySource->Cancel();
        } catch (...) {
        }
    }
}

CancellationToken Object::GetCancellationTokenOnDestroy() {
    if (_destroyed) return CancellationToken::Canceled();
    if (!_destroySource) _destroySource.emplace();
    return _destroySource->Token();
}

void Object::MarkDestroyed() {
    if (_destroyed) return;
    _destroyed = true;
    if (!_destroySource) return;
    try {
        _destroySource->Cancel();
    } catch (...) {
        // A failing cancellation callback must not stop the rest of the teardown.
        PublishUnobservedException(std::current_exception());
    }
}

void Object::Destroy(Object* object) {
    if (!object || object->_destroyed) return;
    SceneManager::QueueDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || object->_destroyed) return;
    // Keep it alive through its own teardown.
    auto keep = object->weak_from_this().lock();
    object->DestroyNow();
}

}  // namespace engine
