#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "game/services/partner/LumadexHttpClient.h"

namespace Lumadex {

class Track {
public:
    static constexpr const char* TrackPath = "web2App/track";

    struct AdsData {
        std::string AdType;
        std::string EventName = "ads";
        std::optional<std::string> NetworkName;
        std::optional<std::string> Placement;
        double Revenue = 0;
        // Revenue in the shortest digits that read back the same double.
        std::string ToJson() const;
    };

    // A revenue that is not a finite number is not a JSON number: such a report is not sent, and
    // the skip is logged.
    static engine::Task<void> TrackAds(HttpClient httpClient, std::string gameId, std::string userId,
                                       std::string adType, double revenue, std::optional<std::string> networkName,
                                       std::optional<std::string> placement);
};

}  // namespace Lumadex
