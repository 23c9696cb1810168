#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete, Head };

const char* HttpMethodName(HttpMethod method);

// What to send. Header names and values must not hold CR or LF; a request that breaks that is
// refused rather than sent with a forged header.
struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    // Sent with POST, PUT and DELETE; a GET or HEAD with a body is refused.
    std::string Body;
    // Sent as the Content-Type header when not empty.
    std::string ContentType;
    // The whole transfer, and the connection phase alone; zero or less waits forever.
    double TimeoutSeconds = 30.0;
    double ConnectTimeoutSeconds = 10.0;
    bool FollowRedirects = true;
    // The most body bytes accepted (0 = no limit); more ends the transfer with HttpError::TooLarge.
    std::size_t MaxResponseBytes = 0;
};

}  // namespace engine
