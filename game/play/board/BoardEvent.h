#pragma once

#include <functional>
#include <vector>

namespace Game {

// A multicast callback list, raised in the order the handlers were added. A handler added or
// removed while the event is being raised takes effect from the next raise.
template <class... Args>
class BoardEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        _handlers.push_back({++_nextId, std::move(handler)});
        return _nextId;
    }
    void Remove(int id) {
        std::erase_if(_handlers, [id](const Entry& e) { return e.Id == id; });
    }
    void Clear() { _handlers.clear(); }
    bool Empty() const { return _handlers.empty(); }

    void Invoke(Args... args) const {
        auto handlers = _handlers;
        for (const auto& e : handlers) e.Fn(args...);
    }

private:
    struct Entry {
        int Id;
        Handler Fn;
    };
    std::vector<Entry> _handlers;
    int _nextId = 0;
};

}  // namespace Game
