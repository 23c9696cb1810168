#pragma once

// Scriptable social client: Init answers after InitAfterFrames frames (0: inside the call,
// negative: never); the test can raise the hide/show callback.

#include <functional>

#include "engine/clients/FrameDelivery.h"
#include "engine/clients/attribution/SocialClient.h"

namespace engine {

class FakeSocialClient : public ISocialClient {
public:
    bool IsInitialized() override { return _initialized; }
    void Init(std::function<void()> initCallback, std::function<void(bool)> onHideGame) override {
        ++InitCalls;
        _init = std::move(initCallback);
        _hide = std::move(onHideGame);
        if (InitAfterFrames == 0)
            FinishInit();
        else if (InitAfterFrames > 0)
            DeliverAfterFrames(InitAfterFrames, [this] { FinishInit(); });
    }
    void ActivateApp() override { ++Activations; }

    void FinishInit() {
        _initialized = true;
        if (_init) _init();
    }
    void EmitHideGame(bool isGameShown) {
        if (_hide) _hide(isGameShown);
    }

    int InitAfterFrames = 0;
    int InitCalls = 0;
    int Activations = 0;

private:
    bool _initialized = false;
    std::function<void()> _init;
    std::function<void(bool)> _hide;
};

}  // namespace engine
