/*
 * Posts forms to a configurable development server and returns the body of a successful answer. A
 * request passes through endpoint validation, then the settings, which are read from a resource on
 * first use unless they were set before, and then the HTTP client. Failed requests are logged and
 * counted and come back as an empty optional, while a bad endpoint or a missing address is an
 * exception.
 */
#include "game/devtools/web/WebApiManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/net/HttpClient.h"
#include "game/services/analytics/Analytics.h"

namespace Game {

namespace {

// The reset hook is registered once, on the first call. It empties the slot, and Instance then
// makes a new manager without the old settings, so a reference to the manager must not be kept
// across a reset.
std::unique_ptr<WebApiManager>& Slot() {
    static std::unique_ptr<WebApiManager> instance;
    static const bool registered = [] {
        engine::Application::RegisterOnLoadReset("Game::WebApiManager", [] { Slot().reset(); });
        return true;
    }();
    (void)registered;
    return instance;
}

std::string First10(const std::string& text) {
    return engine::Utf16Length(text) > 10 ? engine::Utf16Substring(text, 0, 10) : text;
}

// The bytes are read as unsigned, since a signed char would make UTF-8 bytes above 0x7f negative
// and have them counted as control characters.
bool HasControlOrSpace(const std::string& text) {
    for (unsigned char c : text)
        if (c <= ' ' || c == 0x7f) return true;
    return false;
}

// A missing resource quietly gives default settings, while a malformed one is logged as an error
// first. Neither throws.
WebApiManager::Settings ReadResource() {
    WebApiManager::Settings settings;
    auto asset = engine::Resources::Load<engine::TextAsset>(WebApiManager::ResourceName);
    if (!asset) return settings;
    // With exceptions turned off, broken JSON parses to a discarded value, which fails the object
    // test below.
    const auto json = nlohmann::json::parse(asset->Text(), nullptr, false);
    if (!json.is_object() || !json.contains("baseAddress") || !json["baseAddress"].is_string()) {
        engine::Log::Error(std::string("WebApi: the resource ") + WebApiManager::ResourceName +
                           " needs a baseAddress text; no development server is set.");
        return settings;
    }
    std::string address = json["baseAddress"].get<std::string>();
    try {
        WebApiManager::ValidateBaseAddress(address);
        settings.BaseAddress = std::move(address);
    } catch (const engine::FormatException& e) {
        engine::Log::Error(std::string(e.what()) + " No development server is set.");
    }
    return settings;
}

}  // namespace

WebApiManager& WebApiManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<WebApiManager>();
    return *slot;
}

// An empty address is accepted and means that no server is set. The required final slash lets
// SendRequest join address and endpoint by simply appending.
void WebApiManager::ValidateBaseAddress(const std::string& baseAddress) {
    if (baseAddress.empty()) return;
    const bool scheme = engine::StartsWith(baseAddress, "http://") || engine::StartsWith(baseAddress, "https://");
    if (!scheme || !engine::EndsWith(baseAddress, "/") || HasControlOrSpace(baseAddress) ||
        baseAddress.find_first_of("?#") != std::string::npos)
        throw engine::FormatException("WebApi: baseAddress must be an http(s) address ending with '/'.");
}

void WebApiManager::ValidateEndpoint(const std::string& endpoint) {
    bool ok = !endpoint.empty() && endpoint.front() != '/' && endpoint.find("://") == std::string::npos &&
              endpoint.find_first_of("?#\\") == std::string::npos && !HasControlOrSpace(endpoint);
    // No segment may climb out of the base address.
    for (std::size_t start = 0; ok && start <= endpoint.size();) {
        const std::size_t end = std::min(endpoint.find('/', start), endpoint.size());
        const std::string segment = endpoint.substr(start, end - start);
        ok = segment != ".." && segment != ".";
        start = end + 1;
    }
    if (!ok) throw engine::ArgumentException("endpoint must be a relative path under the base address", "endpoint");
}

// The resource is read at most once; defaults from a failed read are kept too, until SetSettings
// replaces them.
const WebApiManager::Settings& WebApiManager::CurrentSettings() {
    if (!_settings) _settings = ReadResource();
    return *_settings;
}

// Validation comes first, so a rejected address throws and leaves the current settings as they
// were.
void WebApiManager::SetSettings(Settings settings) {
    ValidateBaseAddress(settings.BaseAddress);
    _settings = std::move(settings);
}

engine::Task<std::optional<std::string>> WebApiManager::SendRequest(std::string endpoint, WebForm requestData,
                                                                    engine::CancellationToken token) {
    ValidateEndpoint(endpoint);
    // A copy, not a reference, so a later change of the settings cannot affect a request already
    // being put together.
    const Settings settings = CurrentSettings();
    if (settings.BaseAddress.empty())
        throw engine::InvalidOperationException(
            std::string("WebApi: no development server address is set (baseAddress in the resource ") + ResourceName +
            ").");

    engine::HttpRequest request;
    request.Method = engine::HttpMethod::Post;
    request.Url = settings.BaseAddress + endpoint;
    request.Body = requestData.ToString();
    request.ContentType = "application/x-www-form-urlencoded";
    request.TimeoutSeconds = settings.TimeoutSeconds;
    request.MaxResponseBytes = settings.MaxResponseBytes;
    // The form is meant for this server alone.
    request.FollowRedirects = false;
    auto sending = engine::HttpClient::SendAsync(std::move(request), token);
    const engine::HttpResponse response = co_await sending;

    if (response.IsSuccess()) co_return response.BodyText();
    std::string error;
    // A transport error uses its own message, or its name when that is empty. Otherwise the server
    // did answer, and the text is made from the status code.
    if (response.Error != engine::HttpError::None)
        error =
            response.ErrorMessage.empty() ? std::string(engine::HttpErrorName(response.Error)) : response.ErrorMessage;
    else
        error = "HTTP/1.1 " + std::to_string(response.StatusCode);
    engine::Log::Warning("WebApi: " + endpoint + " failed: " + error);
    // Analytics gets only the first ten characters: "HTTP/1.1 404" becomes "HTTP/1.1 4", while the
    // log line above keeps the whole text.
    Analytics::DownloadError("exception", First10(error));
    co_return std::nullopt;
}

}  // namespace Game
