#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Why a transfer did not deliver a response. HTTP error statuses are not transport errors: a 404
// arrives with Error None and StatusCode 404.
enum class HttpError { None, Timeout, ConnectionFailed, Canceled, TooLarge, Other };

const char* HttpErrorName(HttpError error);

// Response headers in arrival order; names compare without regard to ASCII case.
class HttpHeaders {
public:
    using Entry = std::pair<std::string, std::string>;

    void Add(std::string name, std::string value);
    void Clear() { _entries.clear(); }

    // The first value under `name`, if any.
    std::optional<std::string> Get(std::string_view name) const;
    std::vector<std::string> GetAll(std::string_view name) const;
    bool Contains(std::string_view name) const;

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

struct HttpResponse {
    // 0 when no response arrived.
    int StatusCode = 0;
    HttpHeaders Headers;
    std::vector<std::uint8_t> Body;
    HttpError Error = HttpError::None;
    std::string ErrorMessage;

    // No transport error and a 2xx status.
    bool IsSuccess() const { return Error == HttpError::None && StatusCode >= 200 && StatusCode < 300; }
    std::string BodyText() const { return std::string(Body.begin(), Body.end()); }
};

}  // namespace engine
