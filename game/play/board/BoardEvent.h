#pragma once

#include <functional>
#include <utility>

#include "engine/ui/events/Event.h"

namespace Game {

// The board's events are the engine's listener lists (raised in the order added; a listener
// added while one is raised first hears the next raise). They keep the short names the board's
// callers use.
template <class... Args>
class BoardEvent : public engine::Event<Args...> {
public:
    int Add(std::function<void(Args...)> handler) { return this->AddListener(std::move(handler)); }
    void Clear() { this->RemoveAllListeners(); }
};

}  // namespace Game
