#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Game {

class ILocalNotification {
public:
    virtual ~ILocalNotification() = default;
    virtual void Set(const std::string& title, const std::string& message, int elapsedTime) = 0;
    virtual void RemoveAll() = 0;
    virtual void ClearAllBadges() = 0;
    virtual bool GetPermissionAllowed() = 0;
    // True when granted. The token, and a time-out for a prompt nobody answers, end the wait.
    virtual engine::Task<bool> RequestAuthorizationAsync(engine::CancellationToken token = {}) = 0;
};

}  // namespace Game
