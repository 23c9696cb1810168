/*
 * Answers whether a dated event is open or still to come and how long it has left, by setting its
 * row in the global schedule map against the current UTC time. The date queries for one event all
 * go through GetEventDateInfo, so a key without a row throws from each of them. The open and
 * future checks then ask ForcesEventsOpen, which can overrule the dates. No result is kept between
 * calls, and FormatRemainTime turns a remaining span into countdown text.
 */
#include "game/features/events/EventUtils.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/foundation/catalogue/Global.h"
#include "game/services/hub/BuildFlags.h"

#ifndef PUZZLE_DEVELOPMENT_BUILD
// A build that does not define the macro counts as a release build.
#define PUZZLE_DEVELOPMENT_BUILD 0
#endif

namespace Game {

namespace {

// Schedule dates carry no zone; they are UTC dates.
engine::DateTime AsUtc(engine::DateTime date) { return engine::DateTime::SpecifyKind(date, engine::DateTimeKind::Utc); }

void LogForced(EventKey eventKey, const EventDateInfo& info) {
    engine::Log::Info(engine::Format("Force open the event for debug. Event={0} Period={1}-{2}",
                                     engine::EnumName(eventKey), info.StartDate().ToString(),
                                     info.EndDate().ToString()));
}

}  // namespace

bool EventUtils::ForcesEventsOpen() {
#if PUZZLE_DEVELOPMENT_BUILD
    // The macro only compiles this check in; the runtime flag still decides.
    return BuildFlags::Current().DevelopmentBuild;
#else
    return false;
#endif
}

EventDateInfo EventUtils::GetEventDateInfo(EventKey eventKey) {
    const auto& map = Global::EventScheduleMap();
    auto found = map.find(eventKey);
    if (found == map.end())
        throw engine::KeyNotFoundException(engine::Format("eventKey[{0}] is not defined.", engine::EnumName(eventKey)));
    return found->second;
}

bool EventUtils::IsOpenEvent(EventKey eventKey, bool withLog) {
    // The lookup comes before the forced answer, so an unscheduled key throws in forced builds
    // too.
    const EventDateInfo info = GetEventDateInfo(eventKey);
    if (ForcesEventsOpen()) {
        if (withLog) LogForced(eventKey, info);
        return true;
    }
    const engine::DateTime now = engine::DateTime::UtcNow();
    // At the exact end the event is already closed; from then on this and IsFutureEvent are both
    // false.
    return info.StartDate() <= now && now < info.EndDate();
}

bool EventUtils::IsFutureEvent(EventKey eventKey, bool withLog) {
    const EventDateInfo info = GetEventDateInfo(eventKey);
    if (ForcesEventsOpen()) {
        if (withLog) LogForced(eventKey, info);
        return false;
    }
    return engine::DateTime::UtcNow() < info.StartDate();
}

engine::DateTime EventUtils::GetEndLocalTime(EventKey eventKey) {
    return AsUtc(GetEventDateInfo(eventKey).EndDate()).ToLocalTime();
}

engine::TimeSpan EventUtils::GetRemainTime(EventKey eventKey) {
    return GetEventDateInfo(eventKey).EndDate() - engine::DateTime::UtcNow();
}

std::vector<EventKey> EventUtils::GetSchedulingEventKeys() {
    std::vector<EventKey> keys;
    for (const auto& [key, info] : Global::EventScheduleMap()) keys.push_back(key);
    return keys;
}

std::vector<EventKey> EventUtils::GetAllEventKeys() {
    const auto& values = engine::EnumValues<EventKey>();
    std::vector<EventKey> keys(values.begin(), values.end());
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string EventUtils::GetEventNameLocalizationKey(EventKey eventKey) {
    std::string name = engine::EnumName(eventKey);
    // Taking unsigned char matters: toupper is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "EVENT_" + name;
}

std::string FormatRemainTime(engine::TimeSpan remain) {
    // Shows the two largest units, starting at the first that is not zero: 53 hours gives "2d 5h",
    // exactly one day "1d 0h". A positive rest below one second gives "0s", not an empty string.
    if (remain <= engine::TimeSpan::Zero()) return {};
    if (remain.Days() > 0) return engine::Format("{0}d {1}h", remain.Days(), remain.Hours());
    if (remain.Hours() > 0) return engine::Format("{0}h {1}m", remain.Hours(), remain.Minutes());
    if (remain.Minutes() > 0) return engine::Format("{0}m {1}s", remain.Minutes(), remain.Seconds());
    return engine::Format("{0}s", remain.Seconds());
}

}  // namespace Game
