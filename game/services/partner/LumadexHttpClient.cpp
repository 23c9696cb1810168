/*
 * Checks the partner base address once, at construction, and sends JSON POSTs below it.
 * PostJsonAsync relies on that stored verdict, refuses to send without it, and separates transport
 * failures, which throw, from HTTP statuses, which are returned.
 */
#include "game/services/partner/LumadexHttpClient.h"

#include "engine/base/Exceptions.h"
#include "engine/net/HttpClient.h"
#include "game/foundation/core/Logging.h"

namespace Lumadex {

namespace {

// substr shortens the count to what is there, so a text shorter than the prefix compares unequal
// and does not throw.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

HttpClient::HttpClient(std::string baseAddress, double timeoutSeconds)
    : _baseAddress(std::move(baseAddress)), _timeoutSeconds(timeoutSeconds) {
    if (!_baseAddress.empty() && _baseAddress.back() != '/') _baseAddress += '/';
    _usable = IsAllowedBaseAddress(_baseAddress);
    if (!_usable) Game::Logging::Warning("Partner base address is not usable; partner requests are refused");
}

bool HttpClient::IsAllowedBaseAddress(std::string_view base) {
    if (StartsWith(base, "https://")) return base.size() > 8 && base[8] != '/';
    if (!StartsWith(base, "http://")) return false;
    std::string_view rest = base.substr(7);
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.find('@') != std::string_view::npos) return false;
    if (StartsWith(host, "[::1]")) return true;
    // Drops the port: "localhost:8080" is compared as "localhost". The bracketed IPv6 form is
    // handled earlier because it contains colons itself.
    host = host.substr(0, host.find(':'));
    return host == "127.0.0.1" || host == "localhost";
}

engine::Task<engine::HttpResponse> HttpClient::PostJsonAsync(HttpClient client, std::string relativePath,
                                                             std::string json) {
    // Thrown inside the coroutine, so the refusal reaches whoever awaits the task.
    if (!client._usable)
        throw engine::IOException("Partner request " + relativePath + " refused: no usable base address");
    engine::HttpRequest request;
    request.Method = engine::HttpMethod::Post;
    request.Url = client._baseAddress + relativePath;
    request.Body = std::move(json);
    request.ContentType = "application/json";
    request.TimeoutSeconds = client._timeoutSeconds;
    // A redirect could lead anywhere, past the base-address rule: its status is the answer.
    request.FollowRedirects = false;
    request.MaxResponseBytes = MaxResponseBytes;
    auto sending = engine::HttpClient::SendAsync(std::move(request));
    auto response = co_await sending;
    if (response.Error != engine::HttpError::None) {
        const std::string reason = engine::HttpErrorName(response.Error);
        Game::Logging::Warning("Partner request " + relativePath + " failed: " + reason);
        throw engine::IOException("Partner request " + relativePath + " failed: " + reason);
    }
    if (response.StatusCode != 200)
        Game::Logging::Warning("Partner request " + relativePath + " answered HTTP " +
                               std::to_string(response.StatusCode));
    co_return response;
}

}  // namespace Lumadex
