#pragma once

// A multicast callback of the providers: handlers added and removed by id, called in the order
// they were added. A handler removed while the event runs is not called afterwards.

#include <functional>
#include <map>
#include <vector>

namespace Game {

template <class... Args>
class ServiceEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        _handlers[++_lastId] = std::move(handler);
        return _lastId;
    }
    void Remove(int id) { _handlers.erase(id); }
    void Clear() { _handlers.clear(); }
    bool HasHandlers() const { return !_handlers.empty(); }

    void Invoke(Args... args) const {
        std::vector<int> ids;
        for (const auto& [id, handler] : _handlers) ids.push_back(id);
        for (int id : ids) {
            auto it = _handlers.find(id);
            if (it != _handlers.end() && it->second) {
                auto handler = it->second;
                handler(args...);
            }
        }
    }

private:
    std::map<int, Handler> _handlers;
    int _lastId = 0;
};

}  // namespace Game
