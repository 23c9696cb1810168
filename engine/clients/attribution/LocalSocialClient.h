#pragma once

// Social service for running here: Init answers after a number of frames (negative: never), and
// app activations are logged.

#include <functional>
#include <memory>

#include "engine/clients/attribution/SocialClient.h"

namespace engine {

class LocalSocialClient : public ISocialClient, public std::enable_shared_from_this<LocalSocialClient> {
public:
    explicit LocalSocialClient(int initAfterFrames = 1) : _initAfterFrames(initAfterFrames) {}

    bool IsInitialized() override { return _initialized; }
    void Init(std::function<void()> initCallback, std::function<void(bool)> onHideGame) override;
    void ActivateApp() override;
    // A developer's stand-in for the library's own screens covering the game.
    void SimulateOwnScreen(bool isGameShown);

private:
    int _initAfterFrames;
    bool _initialized = false;
    std::function<void(bool)> _hide;
};

}  // namespace engine
