#pragma once
// The dated events' schedule: each event is open from its start (inclusive) to its end
// (exclusive), both read as UTC. Development builds open every event, so its levels can be played
// whatever the date; release builds have no such switch at all.
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/catalogue/EventDateInfo.h"

namespace Game {

class EventUtils {
public:
    static bool IsOpenEvent(EventKey eventKey, bool withLog);
    static bool IsFutureEvent(EventKey eventKey, bool withLog);
    // Throws InvalidOperationException("eventKey[None] is not defined.") for a key without a row.
    static EventDateInfo GetEventDateInfo(EventKey eventKey);
    // The end as the player's wall clock shows it, for display only.
    static engine::DateTime GetEndLocalTime(EventKey eventKey);
    // The end minus UTC now: a zone or daylight-saving change never moves it.
    static engine::TimeSpan GetRemainTime(EventKey eventKey);
    static std::vector<EventKey> GetSchedulingEventKeys();
    // Every key, None included, ascending.
    static std::vector<EventKey> GetAllEventKeys();
    // "EVENT_" and the key's name in upper case.
    static std::string GetEventNameLocalizationKey(EventKey eventKey);
    // Whether this build opens every event (development builds only).
    static bool ForcesEventsOpen();
};

// A countdown as the banners and the anniversary page show it: "2d 5h", "5h 10m", "1m 5s",
// "9s"; empty when nothing is left (never a negative part).
std::string FormatRemainTime(engine::TimeSpan remain);

}  // namespace Game
