#pragma once

// The partner's wire records. Bodies are compact JSON objects whose members are written in
// ascending byte order of their names; an absent value is written as null. Text from outside
// (a link inside `Metadata`) that is not valid UTF-8 is written with U+FFFD in place of the bad
// bytes rather than failing the request.

#include <optional>
#include <string>

namespace Lumadex {

struct RequestRegisterInstall {
    std::string Game;
    std::string Metadata;
    std::string UserId;
    std::string ToJson() const;
};

struct RequestValidateDeeplink {
    std::string Game;
    std::string Token;
    std::string ToJson() const;
};

struct ResponseValidateDeeplink {
    bool IsValid = false;
    std::optional<std::string> Metadata;
    std::optional<std::string> UserId;
    // Throws engine::FormatException for text that is not a JSON object of that shape.
    static ResponseValidateDeeplink FromJson(const std::string& json);
};

struct RequestTrack {
    std::string Game;
    std::string Metadata;
    std::string UserId;
    std::string ToJson() const;
};

}  // namespace Lumadex
