#pragma once

#include "engine/base/DateTime.h"

namespace Game {

// The period of one dated event: open from StartDate (inclusive) to EndDate (exclusive).
class EventDateInfo {
public:
    EventDateInfo(engine::DateTime startDate, engine::DateTime endDate) : _startDate(startDate), _endDate(endDate) {}

    engine::DateTime StartDate() const { return _startDate; }
    engine::DateTime EndDate() const { return _endDate; }

private:
    engine::DateTime _startDate;
    engine::DateTime _endDate;
};

}  // namespace Game
