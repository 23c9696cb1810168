// The links of shared custom puzzles: "quorbin://custom/<id>", an http(s) link with "custom/<id>"
// in its path, and the share page's own form "...?custom=<id>", so the link the game shares is one
// it can receive.

#include <regex>

#include "engine/net/Uri.h"
#include "engine/net/Url.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"

namespace Game {

namespace {

// Links longer than any link we make are not read at all.
constexpr std::size_t MaxLinkLength = 2048;

std::optional<engine::AbsoluteUri> ParseLink(const std::string& url) {
    if (url.empty() || url.size() > MaxLinkLength) return std::nullopt;
    auto uri = engine::AbsoluteUri::Parse(url);
    if (!uri || (uri->Scheme != "http" && uri->Scheme != "https" && uri->Scheme != "quorbin")) return std::nullopt;
    return uri;
}

// The value of "custom=" in a query, decoded; none when the query has no such pair.
std::optional<std::string> CustomQueryValue(const std::string& query) {
    std::size_t start = 0;
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view pair = std::string_view(query).substr(start, end - start);
        if (pair.starts_with("custom=")) return engine::UrlUnescape(pair.substr(7));
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace

bool CustomPuzzleTextureFileUtility::IsValidUrl(const std::string& url) { return ParseLink(url).has_value(); }

std::string CustomPuzzleTextureFileUtility::GetTextureNameFromDeepLink(const std::string& url) {
    const auto uri = ParseLink(url);
    if (!uri) return {};
    static const std::regex first("([^/?]+)");
    static const std::regex afterName("custom/([^/?]+)");
    const std::string path = uri->LocalPath();
    std::smatch match;
    std::string id;
    if (uri->Host == "custom") {
        if (std::regex_search(path, match, first)) id = match[1].str();
    } else if (std::regex_search(path, match, afterName)) {
        id = match[1].str();
    } else if (auto value = CustomQueryValue(uri->Query)) {
        id = *value;
    }
    // The id becomes a path, an address and a document field: only a whole, exact id passes
    // (an escaped "/" stays "%2F" in the decoded path and fails here).
    static const std::regex valid("[a-zA-Z0-9_-]{22}");
    return std::regex_match(id, valid) ? id : std::string();
}

}  // namespace Game
