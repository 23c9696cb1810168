#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Game {

class ILocalNotification {
public:
    virtual ~ILocalNotification() = default;
    // Due `elapsedTime` seconds of real time from now (scheduled by instant, so a daylight-saving
    // change neither shortens nor stretches the wait).
    virtual void Set(const std::string& title, const std::string& message, int elapsedTime) = 0;
    // The one reminder of a kind: it replaces the earlier reminder of that kind and leaves every
    // other reminder scheduled.
    virtual void SetOfKind(const std::string& kind, const std::string& title, const std::string& message,
                           int elapsedTime) = 0;
    // Takes back the reminder of a kind, scheduled or shown; the others stay.
    virtual void RemoveOfKind(const std::string& kind) = 0;
    // Clears what reminders of one kind show (their badges); nothing scheduled is cancelled.
    virtual void ClearBadgesOfKind(const std::string& kind) = 0;
    virtual void RemoveAll() = 0;
    virtual void ClearAllBadges() = 0;
    virtual bool GetPermissionAllowed() = 0;
    // True when granted. The token, and a time-out for a prompt nobody answers, end the wait.
    virtual engine::Task<bool> RequestAuthorizationAsync(engine::CancellationToken token = {}) = 0;
};

}  // namespace Game
