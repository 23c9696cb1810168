#pragma once

// The partner client's one HTTP client: JSON POSTs to a base address plus a relative path, with a
// time-out per request. The base must be https, except for loopback hosts (local runs and tests).
// Only HTTP 200 counts as an answer the partner accepted; any other status is logged as a warning
// with the path and the status, never the body. Redirects are not followed (a 3xx is an answer
// like any other status), and a body over MaxResponseBytes is a transport failure.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/net/HttpResponse.h"

namespace Lumadex {

class HttpClient {
public:
    HttpClient() = default;
    // A base without the trailing "/" gets one. An unusable base leaves the client refusing.
    HttpClient(std::string baseAddress, double timeoutSeconds);

    const std::string& BaseAddress() const { return _baseAddress; }
    double TimeoutSeconds() const { return _timeoutSeconds; }
    bool IsUsable() const { return _usable; }

    // The partner answers with small JSON objects.
    static constexpr std::size_t MaxResponseBytes = 64 * 1024;

    static bool IsAllowedBaseAddress(std::string_view baseAddress);

    // The response for any HTTP status. A transport failure (time-out, refused connection) or an
    // unusable base ends the task with engine::IOException, after a warning.
    static engine::Task<engine::HttpResponse> PostJsonAsync(HttpClient client, std::string relativePath,
                                                            std::string json);

private:
    std::string _baseAddress;
    double _timeoutSeconds = 30.0;
    bool _usable = false;
};

}  // namespace Lumadex
