#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/net/HttpResponse.h"
#include "game/services/partner/LumadexHttpClient.h"
#include "game/services/partner/LumadexRecords.h"

namespace Lumadex {

class Deeplink {
public:
    static constexpr const char* RegisterInstallPath = "web2App/register-install";
    static constexpr const char* ValidateDeeplinkPath = "web2App/deep-link/validate";

    // The body text on HTTP 200, else "".
    static engine::Task<std::string> RegisterInstall(HttpClient httpClient, std::string gameId, std::string userId,
                                                     std::string jsonData);
    // The whole response, for callers that must tell a 200 with an empty body from a refusal.
    static engine::Task<engine::HttpResponse> PostRegisterInstall(HttpClient httpClient, std::string gameId,
                                                                  std::string userId, std::string jsonData);
    // A 200 with a body is parsed (a parse failure ends the task); anything else is an empty response.
    static engine::Task<ResponseValidateDeeplink> ValidateDeeplink(HttpClient httpClient, std::string gameId,
                                                                   std::string token);
};

}  // namespace Lumadex
