/*
 * Answers Init through DeliverAfterFrames and keeps the hide callback for SimulateOwnScreen to
 * raise.
 */
#include "engine/clients/attribution/LocalSocialClient.h"

#include "engine/base/Log.h"
#include "engine/clients/FrameDelivery.h"

namespace engine {

void LocalSocialClient::Init(std::function<void()> initCallback, std::function<void(bool)> onHideGame) {
    _hide = std::move(onHideGame);
    if (_initAfterFrames < 0) return;
    // A pending delivery neither keeps the client alive nor touches it once gone. The client must
    // be owned by a shared_ptr: otherwise this pointer is empty and Init never answers.
    std::weak_ptr<LocalSocialClient> weak = weak_from_this();
    DeliverAfterFrames(_initAfterFrames, [weak, initCallback] {
        auto self = weak.lock();
        if (!self) return;
        self->_initialized = true;
        if (initCallback) initCallback();
    });
}

void LocalSocialClient::ActivateApp() { Log::Info("LocalSocialClient: app activated"); }

void LocalSocialClient::SimulateOwnScreen(bool isGameShown) {
    if (_hide) _hide(isGameShown);
}

}  // namespace engine
