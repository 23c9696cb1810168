#pragma once
// Partner install links (quorbin://lumadex/5, https://.../lumadex/5): the start level they grant
// a new player. The level is read strictly: whole-text decimal digits, no sign, no overflow.
#include <optional>
#include <string>
#include <string_view>

namespace Game {

struct InstallParams {
    std::string source;
    std::string urlParam;
    // Never throws: bytes that are not UTF-8 go out percent-encoded (see HomeLinks::WellFormedLink).
    std::string ToJson() const;
};

class HomeLinks {
public:
    // Links longer than this are refused before any parsing and are logged cut short.
    static constexpr std::size_t MaxLinkLength = 2048;
    // The host of an absolute link ("lumadex"), lower case; empty when the text is not one.
    static std::string UrlType(const std::string& url);
    struct LumadexCheck {
        std::optional<int> StartLevel;  // set when the link is acceptable so far
        std::string Warning;            // why not, as logged
    };
    // Checks 1 to 6 of a partner link: empty, absolute, scheme, level text, number, 1..10.
    static LumadexCheck CheckLumadexLink(const std::string& url);
    // For logs: at most MaxLinkLength characters, the query and fragment redacted.
    static std::string ForLog(const std::string& url);
    // The link with every byte that is not part of well-formed UTF-8 percent-encoded ("%FF"), as
    // a browser sends such a byte; well-formed text, "%" included, stays as it is.
    static std::string WellFormedLink(std::string_view url);
};

}  // namespace Game
