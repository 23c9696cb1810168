#pragma once
// Posts a web form to an endpoint of a development web server and hands back the answer's body.
// Nothing in the game calls it; it stands ready for developer use.
//
// The server's address is a setting: "baseAddress" in the resource "WebApi" (an http or https
// address ending in "/"). The shipped value is empty, so nothing leaves the machine until a
// developer sets one; a request without it fails with InvalidOperationException.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/net/Url.h"

namespace Game {

// The fields of a form, sent URL-encoded in the order added.
using WebForm = engine::QueryString;

class WebApiManager {
public:
    static constexpr const char* ResourceName = "WebApi";
    static constexpr double DefaultTimeoutSeconds = 15;
    // More than this ends the request as failed: a development server has no reason to send more.
    static constexpr std::size_t DefaultMaxResponseBytes = 1024 * 1024;

    struct Settings {
        std::string BaseAddress;
        double TimeoutSeconds = DefaultTimeoutSeconds;
        std::size_t MaxResponseBytes = DefaultMaxResponseBytes;
    };

    // One for the process, made on first use and dropped when the app loads.
    static WebApiManager& Instance();

    // The settings resource's values, read on first use; an empty address when the resource is
    // missing or has none.
    const Settings& CurrentSettings();
    // For developer panels and tests. Throws engine::FormatException for an address that is not
    // empty, http(s) and ending in "/".
    void SetSettings(Settings settings);

    // The answer's body; nullopt after a failed request (no connection, an error status, the time
    // limit, too large an answer), which is also reported as the analytics download error
    // "exception" with the first 10 characters of the error. `endpoint` is a relative path under
    // the base address (no scheme, no leading "/", no "..", query or fragment): anything else
    // throws engine::ArgumentException. Several requests may run at once.
    engine::Task<std::optional<std::string>> SendRequest(std::string endpoint, WebForm requestData,
                                                         engine::CancellationToken token = {});

    static void ValidateBaseAddress(const std::string& baseAddress);
    static void ValidateEndpoint(const std::string& endpoint);

private:
    std::optional<Settings> _settings;
};

}  // namespace Game
