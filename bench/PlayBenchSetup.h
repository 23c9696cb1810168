/*
 * Puts the process-wide engine state into a known setup through one call, made before a benchmark
 * builds boards or writes saves. The play build benchmark calls it at the start of each run and
 * resets the engine again at the end.
 */
#pragma once

// The engine as the play benchmarks need it: content and generated pictures from the build, fake
// outside services, and the play presentation installed.

#include <memory>
#include <string>

#include "engine/clients/ads/FakeAdMediationClient.h"
#include "engine/clients/ads/FakeBidderClient.h"
#include "engine/clients/analytics/FakeCloudAnalyticsClient.h"
#include "engine/clients/analytics/FakeEventAnalyticsClient.h"
#include "engine/clients/attribution/FakeAttributionClient.h"
#include "engine/clients/attribution/FakeSocialClient.h"
#include "engine/clients/remote_config/FakeCloudRemoteConfigClient.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Texture2D.h"
#include "game/play/presentation/PlayPresentation.h"
#include "game/services/hub/SDKProvider.h"

namespace playbench {

// Starts from a reset, so a repeated call in one process doesn't build on the previous run's
// state.
inline void SetUpEngine() {
    engine::ResetEngineState();
    engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
    engine::Application::SetStreamingAssetsPath(std::string(PUZZLE_DATA_DIR) + "/StreamingAssets");
    // Both folders have fixed names, so separate processes share them. A caller that needs its own
    // folders sets these two paths again after this call, as the cold start's seeding does before
    // it touches the savers.
    engine::Application::SetTemporaryCachePath("/tmp/puzzle-bench-cache");
    engine::Application::SetPersistentDataPath("/tmp/puzzle-bench-data");
    engine::Texture2D::Install();
    Game::ServiceClients clients;
    clients.Mediation = std::make_shared<engine::FakeAdMediationClient>();
    clients.Bidder = std::make_shared<engine::FakeBidderClient>();
    clients.EventAnalytics = std::make_shared<engine::FakeEventAnalyticsClient>();
    clients.CloudRemoteConfig = std::make_shared<engine::FakeCloudRemoteConfigClient>();
    clients.CloudAnalytics = std::make_shared<engine::FakeCloudAnalyticsClient>();
    clients.Attribution = std::make_shared<engine::FakeAttributionClient>();
    clients.Social = std::make_shared<engine::FakeSocialClient>();
    // The set is moved from here, so a further client has to be assigned above this line.
    Game::SDKProvider::UseClients(std::move(clients));
    Game::PlayPresentation::Install();
}

}  // namespace playbench
