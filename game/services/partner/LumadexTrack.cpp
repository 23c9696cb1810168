/*
 * Sends one ad view to the partner as JSON inside JSON. The ad's data becomes a JSON text, and
 * that text travels as the metadata string of the track request, so its quotes are escaped once
 * more in the body. The answer is awaited, but its content and status are not examined.
 */
#include "game/services/partner/LumadexTrack.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/foundation/core/Logging.h"
#include "game/services/partner/LumadexRecords.h"

namespace Lumadex {

std::string Track::AdsData::ToJson() const {
    nlohmann::json object = {{"adType", AdType}, {"eventName", EventName}, {"revenue", Revenue}};
    // Both names are written even without a value, as null, so the object has the same five
    // members each time.
    object["networkName"] = NetworkName ? nlohmann::json(*NetworkName) : nlohmann::json(nullptr);
    object["placement"] = Placement ? nlohmann::json(*Placement) : nlohmann::json(nullptr);
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

engine::Task<void> Track::TrackAds(HttpClient httpClient, std::string gameId, std::string userId, std::string adType,
                                   double revenue, std::optional<std::string> networkName,
                                   std::optional<std::string> placement) {
    if (!std::isfinite(revenue)) {
        Game::Logging::Warning("Partner " + adType + " report skipped: the revenue is not a finite number");
        co_return;
    }
    AdsData data{adType, "ads", std::move(networkName), std::move(placement), revenue};
    RequestTrack request{std::move(gameId), data.ToJson(), std::move(userId)};
    auto sending = HttpClient::PostJsonAsync(std::move(httpClient), TrackPath, request.ToJson());
    auto response = co_await sending;
    (void)response;
}

}  // namespace Lumadex
