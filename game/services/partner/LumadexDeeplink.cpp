/*
 * Builds the JSON bodies of the install registration and deep-link validation requests and posts
 * them through HttpClient. Statuses other than 200 become empty results in RegisterInstall and
 * ValidateDeeplink, while transport failures pass through to the awaiting caller as exceptions.
 */
#include "game/services/partner/LumadexDeeplink.h"

namespace Lumadex {

engine::Task<engine::HttpResponse> Deeplink::PostRegisterInstall(HttpClient httpClient, std::string gameId,
                                                                 std::string userId, std::string jsonData) {
    // The record takes the payload before the user id, unlike the parameter list. All three are
    // strings, so a swap would still compile.
    RequestRegisterInstall request{std::move(gameId), std::move(jsonData), std::move(userId)};
    return HttpClient::PostJsonAsync(std::move(httpClient), RegisterInstallPath, request.ToJson());
}

engine::Task<std::string> Deeplink::RegisterInstall(HttpClient httpClient, std::string gameId, std::string userId,
                                                    std::string jsonData) {
    auto sending =
        PostRegisterInstall(std::move(httpClient), std::move(gameId), std::move(userId), std::move(jsonData));
    auto response = co_await sending;
    co_return response.StatusCode == 200 ? response.BodyText() : std::string();
}

engine::Task<ResponseValidateDeeplink> Deeplink::ValidateDeeplink(HttpClient httpClient, std::string gameId,
                                                                  std::string token) {
    RequestValidateDeeplink request{std::move(gameId), std::move(token)};
    auto sending = HttpClient::PostJsonAsync(std::move(httpClient), ValidateDeeplinkPath, request.ToJson());
    auto response = co_await sending;
    // Checked before parsing, so an empty body gives an empty response instead of a parse failure.
    if (response.StatusCode != 200 || response.Body.empty()) co_return ResponseValidateDeeplink{};
    co_return ResponseValidateDeeplink::FromJson(response.BodyText());
}

}  // namespace Lumadex
