#pragma once

// The partner web-to-app client: install registration from a partner link and reports of the
// ads a registered player sees. State lives for the process, set by Init; main thread only.
//
// A registration sets the partner flag in memory before anything is sent, so ads shown while it
// is under way are reported; the flag reaches "lumadex.dat" only once the partner answered 200.
// A registration that fails takes the in-memory flag back unless an earlier one had succeeded.

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "game/services/partner/LumadexHttpClient.h"
#include "game/services/partner/LumadexRecords.h"
#include "game/services/partner/LumadexStorage.h"

namespace Lumadex {

// Where the client talks and keeps its file. The base address is a setting, never code: the
// local file "partner.local.json" ({"baseAddress":"https://.../"}) in the data folder gives it,
// else a placeholder that refuses every request.
struct LumadexSettings {
    static constexpr const char* DefaultGameId = "quorbin-puzzles";
    static constexpr const char* PlaceholderBaseAddress = "https://partner.invalid/";

    std::string BaseAddress = PlaceholderBaseAddress;
    std::string GameId = DefaultGameId;
    // The local application-data folder: "lumadex.dat" lives here.
    std::string DataFolder;
    double TimeoutSeconds = 30.0;

    // A broken settings file is reported and the placeholder kept.
    static LumadexSettings Load(const std::string& dataFolder);
};

class LumadexMobileSDK {
public:
    static void Init(std::string inGameId, std::string inUserId, const LumadexSettings& settings);
    static bool IsInitialized();

    // The body on HTTP 200, else "". Transport failures end the task with engine::IOException.
    static engine::Task<std::string> RegisterInstall(std::string jsonData);
    static engine::Task<ResponseValidateDeeplink> ValidateDeeplink(std::string token);
    // Nothing is sent unless the player is a partner user.
    static engine::Task<void> Interstitial(double revenue, std::optional<std::string> networkName,
                                           std::optional<std::string> placement);
    static engine::Task<void> RewardedVideo(double revenue, std::optional<std::string> networkName,
                                            std::optional<std::string> placement);

    static bool IsWeb2AppUser();
    // None before Init.
    static const Storage* GetStorage();

private:
    static engine::Task<void> Report(std::string adType, double revenue, std::optional<std::string> networkName,
                                     std::optional<std::string> placement);
};

}  // namespace Lumadex
