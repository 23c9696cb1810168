/*
 * Passes the launch link and later links through one callback, which normalises a link, stores it
 * and raises it to the listeners. Refused links stop there and leave the stored link as it was.
 */
#include "game/features/app_link/DeepLinkController.h"

#include "engine/base/Log.h"
#include "game/features/app_link/DeepLinkUtils.h"

#ifndef PUZZLE_DEVELOPMENT_BUILD
#define PUZZLE_DEVELOPMENT_BUILD 0
#endif

namespace Game {

void DeepLinkController::Awake() {
    _source = engine::AppLinks::Current();
    const std::string launch = _source->LaunchLink();
    engine::Log::Info("DeepLinkController: absoluteURL: " + DeepLinkUtils::ForLog(launch));
    engine::Ref<DeepLinkController> self(this);
    // The listener holds a Ref rather than a plain pointer, so a link that arrives after the
    // controller is gone is dropped.
    _subscription = _source->OnLinkActivated().AddListener([self](std::string url) {
        if (auto* controller = self.Get()) controller->OnDeepLinkActivatedCallback(url);
    });
    if (!launch.empty()) OnDeepLinkActivatedCallback(launch);
}

void DeepLinkController::OnDestroy() {
    if (_source) _source->OnLinkActivated().RemoveListener(_subscription);
    _source.reset();
}

void DeepLinkController::OnDeepLinkActivatedCallback(const std::string& url) {
    auto normalized = DeepLinkUtils::NormalizeUrl(url);
    if (!normalized) return;
    engine::Log::Info("OnDeepLinkActivatedCallback. url: " + DeepLinkUtils::ForLog(url) +
                      ", normalizedUrl: " + DeepLinkUtils::ForLog(*normalized));
    // Stored before the event is raised, so a listener that reads DeeplinkURL sees the link it is
    // being told about.
    _deeplinkUrl = *normalized;
    _activated.Invoke(*normalized);
}

void DeepLinkController::ForceActivateDeepLinkForDebug(const std::string& url) {
#if PUZZLE_DEVELOPMENT_BUILD
    OnDeepLinkActivatedCallback(url);
#else
    (void)url;
    engine::Log::Warning("ForceActivateDeepLinkForDebug works in development builds only");
#endif
}

}  // namespace Game
