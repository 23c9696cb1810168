/*
 * Builds the full set of local clients that take the place of the outside services. Optional
 * settings come from services.local.json: the file is parsed once, section picks one member object
 * out of it, and read turns a JSON error in one section into that section's defaults. So a broken
 * settings file or section costs only a warning, while other errors from the clients' constructors
 * still reach the caller.
 */
#include "game/services/hub/ServiceClients.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/clients/ads/LocalAdMediationClient.h"
#include "engine/clients/ads/LocalBidderClient.h"
#include "engine/clients/analytics/LocalCloudAnalyticsClient.h"
#include "engine/clients/analytics/LocalEventAnalyticsClient.h"
#include "engine/clients/attribution/LocalAttributionClient.h"
#include "engine/clients/attribution/LocalSocialClient.h"
#include "engine/clients/crash/LocalCrashReporterClient.h"
#include "engine/clients/remote_config/LocalCloudRemoteConfigClient.h"
#include "engine/storage/FileSystem.h"

namespace Game {

ServiceClients ServiceClients::CreateLocal(const std::string& dataFolder) {
    // An empty folder must become "." because the paths below are joined with '/': "" would give
    // "/ads.jsonl" at the root of the file system.
    const std::string folder = dataFolder.empty() ? "." : dataFolder;
    nlohmann::json settings = nlohmann::json::object();
    try {
        if (auto text = engine::FileSystem::ReadFile(folder + "/services.local.json")) {
            settings = nlohmann::json::parse(*text);
            if (!settings.is_object()) throw engine::FormatException("not an object");
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("services.local.json is not usable, using the defaults: ") + e.what());
        // A file holding [1] has already been assigned to settings when the object check throws,
        // so it is put back to an object for the lookups below.
        settings = nlohmann::json::object();
    }
    // A missing section is normal and silent; only one of another type is warned about.
    auto section = [&settings](const char* name) {
        auto it = settings.find(name);
        if (it == settings.end()) return nlohmann::json::object();
        if (it->is_object()) return *it;
        engine::Log::Warning(std::string("services.local.json \"") + name + "\" is not an object, using the defaults");
        return nlohmann::json::object();
    };
    // Reads one section's settings; a member of the wrong type is reported and the section keeps
    // its defaults, as a broken file does.
    auto read = [](const char* name, auto reader, auto fallback) {
        // Only JSON errors are turned into the fallback. Both returns must have the same type, so
        // a fallback has to match exactly what its reader yields.
        try {
            return reader();
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Warning(std::string("services.local.json \"") + name + "\" is not usable: " + e.what());
            return fallback;
        }
    };

    ServiceClients clients;
    const auto ads =
        read("ads", [&] { return engine::LocalAdSettings::FromJson(section("ads")); }, engine::LocalAdSettings{});
    clients.Mediation = std::make_shared<engine::LocalAdMediationClient>(ads, folder + "/ads.jsonl");
    const auto bidder = read(
        "bidder",
        [&] {
            auto json = section("bidder");
            // value() gives the default for an absent member but throws for one of the wrong type.
            // With {"answerAfterFrames": "3", "fails": true} the throw drops the whole section, so
            // the result is 2 and false.
            return std::pair{json.value("answerAfterFrames", 2), json.value("fails", false)};
        },
        std::pair{2, false});
    clients.Bidder = std::make_shared<engine::LocalBidderClient>(bidder.first, bidder.second);
    clients.EventAnalytics = std::make_shared<engine::LocalEventAnalyticsClient>(folder + "/remote_event.json",
                                                                                 folder + "/analytics_event.jsonl");
    clients.CloudRemoteConfig = std::make_shared<engine::LocalCloudRemoteConfigClient>(folder + "/remote_cloud.json");
    const bool dependencies =
        read("cloudAnalytics", [&] { return section("cloudAnalytics").value("dependenciesAvailable", true); }, true);
    clients.CloudAnalytics =
        std::make_shared<engine::LocalCloudAnalyticsClient>(folder + "/analytics_cloud.jsonl", dependencies);
    clients.CrashReporter = std::make_shared<engine::LocalCrashReporterClient>(folder + "/crash_report.jsonl");
    const auto attribution = settings.contains("attribution") ? settings.at("attribution") : nlohmann::json();
    // The fallback is null rather than a default client, because arguments are evaluated first and
    // a client made there would exist beside the real one on the same file. Null then means the
    // section was unusable, and the client is built from a null JSON, as for a missing section.
    clients.Attribution = read(
        "attribution",
        [&] { return std::make_shared<engine::LocalAttributionClient>(attribution, folder + "/attribution.jsonl"); },
        std::shared_ptr<engine::LocalAttributionClient>());
    if (!clients.Attribution)
        clients.Attribution =
            std::make_shared<engine::LocalAttributionClient>(nlohmann::json(), folder + "/attribution.jsonl");
    const int socialFrames = read("social", [&] { return section("social").value("initAfterFrames", 1); }, 1);
    clients.Social = std::make_shared<engine::LocalSocialClient>(socialFrames);
    // Public downloads of shared puzzles are served over loopback, as the real store serves them.
    // The store itself is one folder every game on the machine shares ("cloud": {"folder": ...},
    // an absolute path), so a puzzle shared from one game is received in another.
    const std::string cloudFolder = read(
        "cloud",
        [&]() -> std::string {
            const std::string named = section("cloud").value("folder", std::string());
            if (named.empty()) return CloudClients::DefaultSharedFolder();
            // Only a leading '/' counts as absolute: "shared/puzzles" would depend on the working
            // directory, so games could end up with different stores.
            if (named.front() != '/') {
                engine::Log::Warning("services.local.json \"cloud\" folder is not an absolute path, using the default");
                return CloudClients::DefaultSharedFolder();
            }
            return named;
        },
        CloudClients::DefaultSharedFolder());
    clients.Cloud = CloudClients::CreateLocal(folder, true, cloudFolder);
    return clients;
}

}  // namespace Game
