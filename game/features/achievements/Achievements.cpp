/*
 * Turns the saved level and event progress into medal flags and event rows, computed afresh on
 * each call.
 */
#include "game/features/achievements/Achievements.h"

#include <algorithm>

#include "game/features/events/EventUtils.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/save_data/EventDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"

namespace Game {

MainMedals Achievements::GetMainMedals() {
    const auto& levels = SaveData::LevelDataSaver::Instance().Data();
    return {levels.IsCompletedNormal(), levels.IsCompletedHard(), levels.IsCompletedExpert()};
}

EventAchievementRow Achievements::GetEventRow(EventKey eventKey) {
    auto& events = SaveData::EventDataSaver::Instance().Data();
    EventAchievementRow row;
    row.Key = eventKey;
    row.Normal = events.IsCompletedNormal(eventKey);
    row.Hard = events.IsCompletedHard(eventKey);
    row.Expert = events.IsCompletedExpert(eventKey);
    // An event outside the schedule map is always visible; a scheduled one is hidden while it
    // still lies in the future.
    const bool scheduled = Global::EventScheduleMap().contains(eventKey);
    row.Visible = !scheduled || !EventUtils::IsFutureEvent(eventKey, true);
    return row;
}

std::vector<EventAchievementRow> Achievements::GetEventRows() {
    std::vector<EventAchievementRow> rows;
    for (EventKey key : EventUtils::GetAllEventKeys())
        if (key != EventKey::None) rows.push_back(GetEventRow(key));
    // Newest first rests on later events having larger keys: keys 1, 3, 2 come out as 3, 2, 1.
    // Hidden rows stay in the list, so callers must check Visible.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Key > b.Key; });
    return rows;
}

}  // namespace Game
