#pragma once
// Receives the app links of the operating system: the launch link when it is made, every later
// link while it lives. It keeps the last accepted link (for the home controller, which replays it
// when it starts, and for the play controller's shared-puzzle road) and raises each one.
#include <optional>
#include <string>

#include "engine/clients/app_link/AppLinkSource.h"
#include "engine/ui/events/Event.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

class DeepLinkController : public SceneSingleton<DeepLinkController> {
public:
    bool UsingDeepLink() const { return _deeplinkUrl.has_value(); }
    // The last accepted link, normalised.
    const std::optional<std::string>& DeeplinkURL() const { return _deeplinkUrl; }
    engine::Event<std::string>& OnDeepLinkActivated() { return _activated; }

    // One link from the platform: refused links are logged and go no further.
    void OnDeepLinkActivatedCallback(const std::string& url);
    // A link by hand, as if received; development builds only (elsewhere logged and ignored).
    void ForceActivateDeepLinkForDebug(const std::string& url);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::IAppLinkSource> _source;
    engine::Event<std::string>::ListenerId _subscription = 0;
    std::optional<std::string> _deeplinkUrl;
    engine::Event<std::string> _activated;
};

}  // namespace Game
