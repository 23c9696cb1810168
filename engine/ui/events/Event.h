#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A list of listeners for a UI event (a button's click, a toggle's change).
//
// Invoke calls the listeners registered when it starts, in the order they were added; a listener
// removed meanwhile (by another listener) is skipped, and one added meanwhile first hears the next
// Invoke. A listener may remove itself or clear the list while it runs. A throwing listener stops
// the Invoke and the exception reaches its caller.
template <class... Args>
class Event {
public:
    using ListenerId = int;

    Event() = default;
    // A copy (a copied template object) keeps the listeners.
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }

    ListenerId AddListener(std::function<void(Args...)> listener) {
        ListenerId id = _nextId++;
        _listeners.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), true}));
        return id;
    }
    // Unknown ids are ignored.
    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [id](const std::shared_ptr<Entry>& e) {
            if (e->Id != id) return false;
            e->Alive = false;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (auto& e : _listeners) e->Alive = false;
        _listeners.clear();
    }
    int ListenerCount() const { return static_cast<int>(_listeners.size()); }

    void Invoke(Args... args) {
        auto snapshot = _listeners;
        for (auto& entry : snapshot)
            if (entry->Alive && entry->Listener) entry->Listener(args...);
    }

private:
    void CopyFrom(const Event& other) {
        RemoveAllListeners();
        for (auto& e : other._listeners) _listeners.push_back(std::make_shared<Entry>(*e));
        _nextId = other._nextId;
    }

    struct Entry {
        ListenerId Id;
        std::function<void(Args...)> Listener;
        bool Alive;
    };
    std::vector<std::shared_ptr<Entry>> _listeners;
    ListenerId _nextId = 1;
};

}  // namespace engine
