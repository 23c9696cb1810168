/*
 * Gives each tracked event a small typed function, so callers don't write event names or parameter
 * keys themselves. The nested structs only group these functions. All of them build their text
 * parameters on the spot and end in TrackEvent, which passes the event to the SDK hub. No state is
 * kept here.
 */
#pragma once

// The mediation service's event tracking.

#include <optional>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/clients/ServiceParams.h"

namespace Game {

// The enumerator's name is sent as the "resource_type" text, so renaming one changes the reported
// data.
ENGINE_ENUM_VALUES(VirtualResourceType, int, (COINS, 0), (GEMS, 1), (ENERGY, 2), (HEARTS, 3), (XP, 4), (TOKENS, 5),
                   (KEYS, 6), (MATERIALS, 7), (TICKETS, 8), (OTHER, 9))

class MaxTrackingSDKProvider {
public:
    static void TrackEvent(const std::string& eventName, const std::optional<engine::TextParams>& parameters);

    struct AdActivity {
        static void TrackRewardedAdOpportunity() { TrackEvent("rewarded_ad_opportunity", std::nullopt); }
        static void TrackAdView() { TrackEvent("ad_view", std::nullopt); }
        static void TrackAdClick() { TrackEvent("ad_clicked", std::nullopt); }
    };
    struct Gaming {
        using VirtualResourceType = Game::VirtualResourceType;
        // Numbers travel as text: level 12 is sent as value "12".
        static void TrackLevelStart(int level) {
            TrackEvent("level_start", engine::TextParams{{"value", std::to_string(level)}});
        }
        static void TrackLevelComplete(int level) {
            TrackEvent("level_complete", engine::TextParams{{"value", std::to_string(level)}});
        }
        // For GEMS and 50 the event carries value "50" and resource_type "GEMS". The amount is
        // passed on as given, sign included.
        static void TrackVirtualResourceTransaction(VirtualResourceType resourceType, int amount) {
            TrackEvent("virtual_resource_transaction",
                       engine::TextParams{{"value", std::to_string(amount)},
                                          {"resource_type", std::string(engine::EnumName(resourceType))}});
        }
        static void TrackTutorialComplete() { TrackEvent("tutorial_complete", std::nullopt); }
        static void TrackEnergyDepleted() { TrackEvent("energy_depleted", std::nullopt); }
        // Analytics::UseHint reports each used hint through this event.
        static void TrackUseProp() { TrackEvent("use_prop", std::nullopt); }
        static void TrackGameShopEnter() { TrackEvent("game_shop_enter", std::nullopt); }
    };
    struct Generic {
        static void TrackProductReview() { TrackEvent("product_review", std::nullopt); }
        static void TrackAppOpen() { TrackEvent("app_open", std::nullopt); }
    };
    struct Social {
        static void TrackAccountLinked() { TrackEvent("account_linked", std::nullopt); }
    };
};

}  // namespace Game
