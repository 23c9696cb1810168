#pragma once

// One analytics event for the cloud and attribution receivers: a name and typed parameters in
// insertion order.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/clients/ServiceParams.h"

namespace Game {

class AnalyticsGameEvent {
public:
    explicit AnalyticsGameEvent(std::string name)
        : eventName(std::move(name)), eventParams(std::make_shared<engine::ParamList>()) {}
    // Shares the given list, as the callers that build one expect.
    AnalyticsGameEvent(std::string name, std::shared_ptr<engine::ParamList> params)
        : eventName(std::move(name)), eventParams(std::move(params)) {}

    // "Sending event 'name' - EventParams (n)" and a line per parameter.
    std::string ToLogString() const;

    std::string eventName;
    std::shared_ptr<engine::ParamList> eventParams;
};

class EventQueue {
public:
    // Keeps a copy with a list of its own.
    void Enqueue(const AnalyticsGameEvent& gameEvent);
    void ProcessEventQueue(const std::function<void(const AnalyticsGameEvent&)>& action);
    std::size_t Count() const { return _events.size(); }

private:
    std::deque<AnalyticsGameEvent> _events;
};

}  // namespace Game
