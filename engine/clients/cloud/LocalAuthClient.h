#pragma once

// Anonymous sign-in for running here: the signed-in user lives in "<data>/cloud/auth.json"
// ({"uid":"<28 url-safe characters>"}), so one installation keeps one id across runs. A sign-in
// answers after a frame; the settings can make it cancel or fail instead.

#include <map>
#include <memory>

#include "engine/clients/cloud/AuthClient.h"

namespace engine {

struct LocalAuthSettings {
    CloudTaskStatus Outcome = CloudTaskStatus::Completed;
    int AnswerAfterFrames = 1;
};

class LocalAuthClient : public IAuthClient {
public:
    explicit LocalAuthClient(std::string dataFolder, LocalAuthSettings settings = {});

    std::optional<std::string> CurrentUserId() const override { return _shared->User; }
    void SignInAnonymously(std::function<void(SignInResult)> done) override;
    int AddStateChanged(std::function<void()> handler) override;
    void RemoveStateChanged(int id) override;

    const std::string& FilePath() const { return _shared->Path; }

private:
    // An answer still on its way when the client goes finds it gone.
    struct Shared {
        std::string Path;
        std::optional<std::string> User;
        std::map<int, std::function<void()>> Handlers;
        int NextId = 0;
    };
    LocalAuthSettings _settings;
    std::shared_ptr<Shared> _shared;
};

}  // namespace engine
