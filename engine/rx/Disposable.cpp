/*
 * Runs undo actions and passes on who owns them, either to an Object's destroy token or to a
 * CompositeDisposable. Both ways end in Disposable::Dispose, which empties the handle before it
 * runs the action.
 */
#include "engine/rx/Disposable.h"

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Object.h"

namespace engine {

// A moved-from std::function is left in an unspecified state, so it is cleared by hand; otherwise
// both handles could run the action.
Disposable::Disposable(Disposable&& other) noexcept : _dispose(std::move(other._dispose)) { other._dispose = nullptr; }

Disposable& Disposable::operator=(Disposable&& other) noexcept {
    if (this != &other) {
        Dispose();
        _dispose = std::move(other._dispose);
        other._dispose = nullptr;
    }
    return *this;
}

void Disposable::Dispose() {
    if (!_dispose) return;
    // Emptied before the call, so a nested Dispose from inside the action returns at once.
    auto dispose = std::move(_dispose);
    _dispose = nullptr;
    dispose();
}

void Disposable::AddTo(Object* owner) {
    if (!owner) throw ArgumentNullException("owner");
    struct Holder {
        Disposable Subscription;
        CancellationTokenRegistration Registration;
    };
    auto holder = std::make_shared<Holder>();
    holder->Subscription = std::move(*this);
    // The registration keeps the holder until the owner goes; then the subscription is disposed.
    holder->Registration =
        owner->GetCancellationTokenOnDestroy().Register([holder] { holder->Subscription.Dispose(); });
}

void Disposable::AddTo(CompositeDisposable& owner) { owner.Add(std::move(*this)); }

void CompositeDisposable::Add(Disposable disposable) {
    if (_disposed) {
        disposable.Dispose();
        return;
    }
    _items.push_back(std::move(disposable));
}

void CompositeDisposable::Clear() {
    // Moved out first: a disposal may add to or clear this composite.
    auto items = std::move(_items);
    _items.clear();
    for (auto& item : items) item.Dispose();
}

void CompositeDisposable::Dispose() {
    // Set before Clear, so whatever a disposal adds meanwhile is disposed on arrival.
    _disposed = true;
    Clear();
}

}  // namespace engine
