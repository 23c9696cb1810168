#pragma once

#include <functional>
#include <vector>

namespace engine {

class Object;
class CompositeDisposable;

// Owns one subscription (or any undo action): disposing runs it once. Going out of scope disposes,
// so keep the handle, or hand it to an owner with AddTo. Disposing again, or from inside the
// subscription's own callback, is safe.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    Disposable(Disposable&& other) noexcept;
    Disposable& operator=(Disposable&& other) noexcept;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { Dispose(); }

    void Dispose();
    bool IsDisposed() const { return !_dispose; }

    // Hands the subscription to `owner`: disposed when it is destroyed (at once if it already is).
    // This handle is left empty.
    void AddTo(Object* owner);
    void AddTo(CompositeDisposable& owner);

private:
    std::function<void()> _dispose;
};

// Many disposables disposed together, by Dispose() or at the end of its scope. A disposable added
// after Dispose() is disposed at once.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Disposable disposable);
    // Disposes what it holds and stays usable.
    void Clear();
    // Disposes what it holds; later additions are disposed at once.
    void Dispose();
    bool IsDisposed() const { return _disposed; }
    int Count() const { return static_cast<int>(_items.size()); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

}  // namespace engine
