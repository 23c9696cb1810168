#include "engine/net/HttpResponse.h"

#include "engine/net/HttpRequest.h"

namespace engine {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

const char* HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get: return "GET";
        case HttpMethod::Post: return "POST";
        case HttpMethod::Put: return "PUT";
        case HttpMethod::Delete: return "DELETE";
        case HttpMethod::Head: return "HEAD";
    }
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

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& [key, value] : _entries)
        if (SameName(key, name)) return value;
    return std::nullopt;
}

std::vector<std::string> HttpHeaders::GetAll(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : _entries)
        if (SameName(key, name)) values.push_back(value);
    return values;
}

bool HttpHeaders::Contains(std::string_view name) const { return Get(name).has_value(); }

}  // namespace engine
