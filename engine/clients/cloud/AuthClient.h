#pragma once

// The cloud platform's anonymous sign-in, by role.

#include <functional>
#include <optional>
#include <string>

#include "engine/clients/cloud/CloudTaskStatus.h"

namespace engine {

struct SignInResult {
    CloudTaskStatus Status = CloudTaskStatus::Completed;
    std::string UserId;
    std::string Error;
};

class IAuthClient {
public:
    virtual ~IAuthClient() = default;
    virtual std::optional<std::string> CurrentUserId() const = 0;
    // `done` runs on the main thread, once.
    virtual void SignInAnonymously(std::function<void(SignInResult)> done) = 0;
    // Handlers run on the main thread whenever the signed-in user may have changed.
    virtual int AddStateChanged(std::function<void()> handler) = 0;
    virtual void RemoveStateChanged(int id) = 0;
};

}  // namespace engine
