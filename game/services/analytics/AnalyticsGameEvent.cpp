/*
 * Renders events as log text and runs the first-in, first-out queue that holds events until a
 * receiver is ready.
 */
#include "game/services/analytics/AnalyticsGameEvent.h"

namespace Game {

std::string AnalyticsGameEvent::ToLogString() const {
    std::string text = "Sending event '" + eventName + "' - EventParams (" +
                       std::to_string(eventParams ? eventParams->size() : 0) + ")";
    if (!eventParams) return text;
    for (const auto& [key, value] : *eventParams)
        text += "\nParam '" + key + "' (value: " + engine::ParamValueToText(value) + "))";
    return text;
}

void EventQueue::Enqueue(const AnalyticsGameEvent& gameEvent) {
    // The event's constructor shares its list, so without this copy a caller's later change would
    // alter the held event. A null list becomes an empty one.
    auto copy =
        std::make_shared<engine::ParamList>(gameEvent.eventParams ? *gameEvent.eventParams : engine::ParamList{});
    _events.emplace_back(gameEvent.eventName, std::move(copy));
}

void EventQueue::ProcessEventQueue(const std::function<void(const AnalyticsGameEvent&)>& action) {
    while (!_events.empty()) {
        // Taken out before the action runs, so the action may enqueue more; those are handled in
        // this same loop.
        AnalyticsGameEvent next = std::move(_events.front());
        _events.pop_front();
        action(next);
    }
}

}  // namespace Game
