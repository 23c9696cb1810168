#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"

namespace engine {

// Base of scene objects, components and assets. Identity, a name, and a destroy token.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: new id, not destroyed, its own destroy token.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int GetInstanceID() const { return _instanceId; }
    bool IsDestroyed() const { return _destroyed; }

    // Cancelled when this object is destroyed (at once if it already is).
    CancellationToken GetCancellationTokenOnDestroy();

    // Game objects and components are destroyed after this frame's late update; assets at once.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);

protected:
    // Marks the object destroyed and cancels its token. Idempotent.
    void MarkDestroyed();
    virtual void DestroyNow() { MarkDestroyed(); }

private:
    std::string _name;
    int _instanceId;
    bool _destroyed = false;
    std::optional<CancellationTokenSource> _destroySource;
};

// A handle that answers "destroyed": never a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& object) : _object(object) {}
    Ref(T* object) {
        // Shares the object's ownership and keeps the pointer as given: no cast needed.
        if (object) _object = std::shared_ptr<T>(object->shared_from_this(), object);
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // nullptr once the object is destroyed or gone.
    T* Get() const {
        auto object = _object.lock();
        return object && !object->IsDestroyed() ? object.get() : nullptr;
    }
    std::shared_ptr<T> Lock() const {
        auto object = _object.lock();
        return object && !object->IsDestroyed() ? object : nullptr;
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() { _object.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::weak_ptr<T> _object;
};

}  // namespace engine
