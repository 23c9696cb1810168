/*
 * Logs the event name and forwards the event, with its optional parameters, to the hub's Max()
 * service; the parameters are not logged.
 */
#include "game/services/ads/MaxTrackingSDKProvider.h"

#include "engine/base/Log.h"
#include "game/services/hub/SDKProvider.h"

namespace Game {

void MaxTrackingSDKProvider::TrackEvent(const std::string& eventName,
                                        const std::optional<engine::TextParams>& parameters) {
    engine::Log::Info("MaxTrackingSDKProvider.TrackEvent: " + eventName);
    SDKProvider::Instance().Max().TrackEvent(eventName, parameters);
}

}  // namespace Game
