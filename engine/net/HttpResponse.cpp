/*
 * Supplies the text names of HTTP methods and errors and the lookups over response headers.
 * Headers sit in one flat list in arrival order, so repeated names keep all their values and each
 * lookup is a linear scan.
 */
#include "engine/net/HttpResponse.h"

#include "engine/base/Utf.h"
#include "engine/net/HttpRequest.h"

namespace engine {

const char* HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get: return "GET";
        case HttpMethod::Post: return "POST";
        case HttpMethod::Put: return "PUT";
        case HttpMethod::Delete: return "DELETE";
        case HttpMethod::Head: return "HEAD";
    }
    // Reached only by a value outside the enum. The switch has no default.
    return "GET";
}

const char* HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None: return "None";
        case HttpError::Timeout: return "Timeout";
        case HttpError::ConnectionFailed: return "ConnectionFailed";
        case HttpError::Canceled: return "Canceled";
        case HttpError::TooLarge: return "TooLarge";
        case HttpError::Other: return "Other";
    }
    return "Other";
}

void HttpHeaders::Add(std::string name, std::string value) { _entries.emplace_back(std::move(name), std::move(value)); }

// Returns a copy, which stays valid after Clear. An empty value still counts as present.
std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& [key, value] : _entries)
        if (EqualsIgnoreCaseAscii(key, name)) return value;
    return std::nullopt;
}

// Two "Set-Cookie" lines give two values, in arrival order; an unknown name gives an empty vector.
std::vector<std::string> HttpHeaders::GetAll(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : _entries)
        if (EqualsIgnoreCaseAscii(key, name)) values.push_back(value);
    return values;
}

bool HttpHeaders::Contains(std::string_view name) const { return Get(name).has_value(); }

}  // namespace engine
