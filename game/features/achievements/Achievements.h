#pragma once
// Medals earned by completing content at a difficulty. Nothing is stored: each is derived from
// the progress records whenever it is asked for.
//
// The main-level medal of a difficulty asks for the last main level at that difficulty only, as
// the medals of the top page do; an event's Hard and Expert marks ask for every level of the
// event, its Normal mark for the last level (which needs the others first).
#include <vector>

#include "game/foundation/catalogue/Enums.h"

namespace Game {

struct MainMedals {
    bool Normal = false, Hard = false, Expert = false;
};

struct EventAchievementRow {
    EventKey Key = EventKey::None;
    bool Normal = false, Hard = false, Expert = false;
    // Rows of events that have not started yet are hidden.
    bool Visible = true;
    bool IsAcquired() const { return Normal || Hard || Expert; }
};

class Achievements {
public:
    static MainMedals GetMainMedals();
    // One row per event key (None aside), newest event first.
    static std::vector<EventAchievementRow> GetEventRows();
    static EventAchievementRow GetEventRow(EventKey eventKey);
};

}  // namespace Game
