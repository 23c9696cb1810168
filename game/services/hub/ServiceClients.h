#pragma once

#include "game/services/cloud/FirebaseCloudProvider.h"

// The client libraries the providers wrap, one per role. Tests build a bundle of fakes; the game
// here runs on the local stand-ins.

#include <memory>
#include <string>

#include "engine/clients/ads/AdMediationClient.h"
#include "engine/clients/ads/BidderClient.h"
#include "engine/clients/analytics/CloudAnalyticsClient.h"
#include "engine/clients/analytics/EventAnalyticsClient.h"
#include "engine/clients/attribution/AttributionClient.h"
#include "engine/clients/attribution/SocialClient.h"
#include "engine/clients/crash/CrashReporterClient.h"
#include "engine/clients/remote_config/CloudRemoteConfigClient.h"

namespace Game {

struct ServiceClients {
    std::shared_ptr<engine::IAdMediationClient> Mediation;
    std::shared_ptr<engine::IBidderClient> Bidder;
    std::shared_ptr<engine::IEventAnalyticsClient> EventAnalytics;
    std::shared_ptr<engine::ICloudRemoteConfigClient> CloudRemoteConfig;
    std::shared_ptr<engine::ICloudAnalyticsClient> CloudAnalytics;
    std::shared_ptr<engine::IAttributionClient> Attribution;
    std::shared_ptr<engine::ISocialClient> Social;
    // Sign-in, file store and document store of the cloud provider.
    CloudClients Cloud;
    // Optional: without one, nothing is reported.
    std::shared_ptr<engine::ICrashReporterClient> CrashReporter;

    // The local stand-ins, writing and reading in `dataFolder`: ads.jsonl, analytics_event.jsonl,
    // analytics_cloud.jsonl, attribution.jsonl, crash_report.jsonl, remote_event.json, remote_cloud.json, and the
    // optional services.local.json with {"ads":{...},"attribution":{...},"bidder":{...},
    // "social":{...},"cloudAnalytics":{...},"cloud":{"folder":"/abs/path"}}. The cloud's store is
    // the shared folder (CloudClients::DefaultSharedFolder unless set). A broken
    // services.local.json is reported and ignored.
    static ServiceClients CreateLocal(const std::string& dataFolder);
};

}  // namespace Game
