/*
 * Keeps the partner session in one static state: the ids, the HTTP client and the stored flag that
 * marks a web2App user. Init must come first, since requests throw without it. RegisterInstall
 * sets the flag, and ad revenue is reported only while the flag is set. Requests can outlast the
 * state they started in, so a generation number ties each registration to its own Init.
 */
#include "game/services/partner/LumadexMobileSDK.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/storage/FileSystem.h"
#include "game/foundation/core/Logging.h"
#include "game/services/partner/LumadexDeeplink.h"
#include "game/services/partner/LumadexTrack.h"

namespace Lumadex {

namespace {

struct State {
    std::string GameId;
    std::string UserId;
    std::unique_ptr<Storage> FlagFile;
    HttpClient Client;
    // Counts Init and resets: a request that ends after either must not touch the new state.
    int Generation = 0;
    int RegistrationsInFlight = 0;
    bool Registered = false;
};

State& S() {
    static State state;
    return state;
}

ENGINE_ON_APPLICATION_LOAD("Lumadex::LumadexMobileSDK", [] {
    // Carried over the reset, which would zero it. Otherwise a request begun in generation 1 would
    // match the next Init, numbered 1 again, and change its state.
    const int generation = S().Generation + 1;
    S() = State{};
    S().Generation = generation;
});

State& Initialized() {
    if (!S().FlagFile) throw engine::InvalidOperationException("LumadexMobileSDK.Init has not been called");
    return S();
}

}  // namespace

LumadexSettings LumadexSettings::Load(const std::string& dataFolder) {
    LumadexSettings settings;
    settings.DataFolder = dataFolder;
    try {
        auto text = engine::FileSystem::ReadFile(dataFolder + "/partner.local.json");
        // A missing file is a normal case: the defaults stand and nothing is logged.
        if (!text) return settings;
        auto json = nlohmann::json::parse(*text);
        if (!json.is_object()) throw engine::FormatException("not an object");
        settings.BaseAddress = json.value("baseAddress", settings.BaseAddress);
        settings.GameId = json.value("gameId", settings.GameId);
        settings.TimeoutSeconds = json.value("timeoutSeconds", settings.TimeoutSeconds);
    } catch (const std::exception& e) {
        Game::Logging::Warning(std::string("partner.local.json is not usable: ") + e.what());
        // Drops values read before the failure: with a valid baseAddress and a timeoutSeconds of
        // the wrong type, the address is discarded too, so settings never mix file values with
        // defaults after an error.
        settings = LumadexSettings{};
        settings.DataFolder = dataFolder;
    }
    return settings;
}

void LumadexMobileSDK::Init(std::string inGameId, std::string inUserId, const LumadexSettings& settings) {
    auto& s = S();
    const int generation = s.Generation + 1;
    s = State{};
    s.Generation = generation;
    s.GameId = std::move(inGameId);
    s.UserId = std::move(inUserId);
    // An unusable address does not fail Init; the requests made later are the ones refused.
    s.Client = HttpClient(settings.BaseAddress, settings.TimeoutSeconds);
    const std::string folder =
        settings.DataFolder.empty() ? engine::Application::PersistentDataPath() : settings.DataFolder;
    s.FlagFile = std::make_unique<Storage>(folder + "/" + Storage::FileName);
    // Starts from the stored flag, so a failed repeat registration does not clear a flag kept from
    // an earlier run.
    s.Registered = s.FlagFile->HasFlag(Storage::web2AppKey);
}

bool LumadexMobileSDK::IsInitialized() { return static_cast<bool>(S().FlagFile); }

bool LumadexMobileSDK::IsWeb2AppUser() { return S().FlagFile && S().FlagFile->HasFlag(Storage::web2AppKey); }

const Storage* LumadexMobileSDK::GetStorage() { return S().FlagFile.get(); }

engine::Task<std::string> LumadexMobileSDK::RegisterInstall(std::string jsonData) {
    auto& s = Initialized();
    const int generation = s.Generation;
    // Set before sending, so that ads shown while the request is under way are already reported.
    // It is taken back below if no registration succeeds.
    s.FlagFile->SetFlag(Storage::web2AppKey);
    ++s.RegistrationsInFlight;
    std::exception_ptr failure;
    std::string body;
    bool accepted = false;
    try {
        auto sending = Deeplink::PostRegisterInstall(s.Client, s.GameId, s.UserId, std::move(jsonData));
        auto response = co_await sending;
        accepted = response.StatusCode == 200;
        if (accepted) body = response.BodyText();
    } catch (...) {
        // Held back until the bookkeeping below has run, since a failed request must also lower
        // the counter and may have to clear the flag.
        failure = std::current_exception();
    }
    auto& after = S();
    // After another Init the counter belongs to the new state and starts at 0; lowering it here
    // would make it -1.
    if (after.Generation == generation) {
        --after.RegistrationsInFlight;
        if (accepted) {
            after.Registered = true;
            after.FlagFile->Save();
        } else if (!after.Registered && after.RegistrationsInFlight == 0) {
            after.FlagFile->ClearFlag(Storage::web2AppKey);
        }
    }
    if (failure) std::rethrow_exception(failure);
    co_return body;
}

engine::Task<ResponseValidateDeeplink> LumadexMobileSDK::ValidateDeeplink(std::string token) {
    // This is no coroutine, so a missing Init throws from the call itself, before there is a task
    // to await. Report behaves the same way.
    auto& s = Initialized();
    return Deeplink::ValidateDeeplink(s.Client, s.GameId, std::move(token));
}

engine::Task<void> LumadexMobileSDK::Interstitial(double revenue, std::optional<std::string> networkName,
                                                  std::optional<std::string> placement) {
    return Report("interstitial", revenue, std::move(networkName), std::move(placement));
}

engine::Task<void> LumadexMobileSDK::RewardedVideo(double revenue, std::optional<std::string> networkName,
                                                   std::optional<std::string> placement) {
    return Report("rewarded", revenue, std::move(networkName), std::move(placement));
}

engine::Task<void> LumadexMobileSDK::Report(std::string adType, double revenue, std::optional<std::string> networkName,
                                            std::optional<std::string> placement) {
    auto& s = Initialized();
    // For users without the flag nothing is sent, and the caller gets a finished task it can await
    // as usual.
    if (!s.FlagFile->HasFlag(Storage::web2AppKey)) return engine::Task<void>::CompletedTask();
    return Track::TrackAds(s.Client, s.GameId, s.UserId, std::move(adType), revenue, std::move(networkName),
                           std::move(placement));
}

}  // namespace Lumadex
