#include "game/services/ServiceClients.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/services/LocalAdMediationClient.h"
#include "engine/services/LocalAttributionClient.h"
#include "engine/services/LocalBidderClient.h"
#include "engine/services/LocalCloudAnalyticsClient.h"
#include "engine/services/LocalCloudRemoteConfigClient.h"
#include "engine/services/LocalEventAnalyticsClient.h"
#include "engine/services/LocalSocialClient.h"
#include "engine/storage/FileSystem.h"

namespace Game {

ServiceClients ServiceClients::CreateLocal(const std::string& dataFolder) {
    const std::string folder = dataFolder.empty() ? "." : dataFolder;
    nlohmann::json settings = nlohmann::json::object();
    try {
        if (auto text = engine::FileSystem::ReadFile(folder + "/services.local.json")) {
            settings = nlohmann::json::parse(*text);
            if (!settings.is_object()) throw engine::FormatException("not an object");
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("services.local.json is not usable, using the defaults: ") + e.what());
        settings = nlohmann::json::object();
    }
    auto section = [&settings](const char* name) {
        auto it = settings.find(name);
        return it == settings.end() ? nlohmann::json::object() : *it;
    };

    ServiceClients clients;
    engine::LocalAdSettings ads;
    try {
        ads = engine::LocalAdSettings::FromJson(section("ads"));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("services.local.json \"ads\" is not usable: ") + e.what());
    }
    clients.Mediation = std::make_shared<engine::LocalAdMediationClient>(ads, folder + "/ads.jsonl");
    auto bidder = section("bidder");
    clients.Bidder = std::make_shared<engine::LocalBidderClient>(bidder.value("answerAfterFrames", 2),
                                                                 bidder.value("fails", false));
    clients.EventAnalytics = std::make_shared<engine::LocalEventAnalyticsClient>(folder + "/remote_event.json",
                                                                                 folder + "/analytics_event.jsonl");
    clients.CloudRemoteConfig = std::make_shared<engine::LocalCloudRemoteConfigClient>(folder + "/remote_cloud.json");
    clients.CloudAnalytics = std::make_shared<engine::LocalCloudAnalyticsClient>(
        folder + "/analytics_cloud.jsonl", section("cloudAnalytics").value("dependenciesAvailable", true));
    auto attribution = settings.contains("attribution") ? settings.at("attribution") : nlohmann::json();
    clients.Attribution = std::make_shared<engine::LocalAttributionClient>(attribution, folder + "/attribution.jsonl");
    clients.Social = std::make_shared<engine::LocalSocialClient>(section("social").value("initAfterFrames", 1));
    // Public downloads of shared puzzles are served over loopback, as the real store serves them.
    clients.Cloud = CloudClients::CreateLocal(folder, true);
    return clients;
}

}  // namespace Game
