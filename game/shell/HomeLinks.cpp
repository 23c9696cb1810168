/*
 * Reads the links that open the home screen: it names a link's host, and it checks a partner link
 * for the start level it carries. Both use one small parser for absolute URIs, behind a length
 * limit tested before the regex runs. The check yields either a level from 1 to 10 and no message,
 * or no level and the reason.
 */
#include "game/shell/HomeLinks.h"

#include <charconv>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"

namespace Game {

namespace {

struct Uri {
    std::string Scheme, Host, Path;
};

std::string Lower(std::string text) {
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// scheme "://" authority path; nothing else counts as absolute here.
std::optional<Uri> ParseAbsolute(const std::string& url) {
    // The whole text has to match. Query and fragment are matched only to keep them out of Path,
    // so a level given in the query is not found.
    static const std::regex pattern(R"(^([A-Za-z][A-Za-z0-9+.\-]*)://([^/?#]*)([^?#]*)(\?[^#]*)?(#.*)?$)");
    std::smatch match;
    if (!std::regex_match(url, match, pattern)) return std::nullopt;
    Uri uri{Lower(match[1].str()), Lower(match[2].str()), match[3].str()};
    // The login goes before the port because it may hold a colon itself: user:pw@Host:8080 ends as
    // host.
    if (auto at = uri.Host.rfind('@'); at != std::string::npos) uri.Host = uri.Host.substr(at + 1);
    if (auto colon = uri.Host.find(':'); colon != std::string::npos) uri.Host = uri.Host.substr(0, colon);
    if (uri.Host.empty()) return std::nullopt;
    return uri;
}

}  // namespace

std::string InstallParams::ToJson() const {
    nlohmann::ordered_json json;
    json["source"] = source;
    json["urlParam"] = urlParam;
    return json.dump();
}

std::string HomeLinks::ForLog(const std::string& url) {
    return url.size() <= MaxLinkLength ? url : url.substr(0, MaxLinkLength) + "...";
}

std::string HomeLinks::UrlType(const std::string& url) {
    if (url.size() > MaxLinkLength) return {};
    auto uri = ParseAbsolute(url);
    return uri ? uri->Host : std::string();
}

HomeLinks::LumadexCheck HomeLinks::CheckLumadexLink(const std::string& url) {
    if (url.empty()) return {std::nullopt, "DeepLink URL is empty."};
    auto uri = url.size() <= MaxLinkLength ? ParseAbsolute(url) : std::nullopt;
    if (!uri) return {std::nullopt, "Invalid URL: " + ForLog(url)};
    if (uri->Scheme != "http" && uri->Scheme != "https" && uri->Scheme != "quorbin")
        return {std::nullopt, "Invalid URL scheme: " + uri->Scheme};
    static const std::regex first("([^/?]+)");
    static const std::regex afterName("lumadex/([^/?]+)");
    std::smatch match;
    std::string levelText;
    // With lumadex as the host, the path /7 gives 7. Under another host the path has to name it,
    // as in /x/lumadex/7, and there case counts, since only scheme and host were lowered.
    if (uri->Host == "lumadex") {
        if (std::regex_search(uri->Path, match, first)) levelText = match[1].str();
    } else if (std::regex_search(uri->Path, match, afterName)) {
        levelText = match[1].str();
    }
    int level = 0;
    const char* begin = levelText.data();
    const char* end = begin + levelText.size();
    // The whole segment must be a number: 7a stops early and a value too large for int sets the
    // error. 12 parses, then fails the range test below.
    auto [stop, error] = std::from_chars(begin, end, level);
    if (levelText.empty() || error != std::errc() || stop != end || levelText.front() == '-' ||
        levelText.front() == '+')
        return {std::nullopt, "Start level is invalid."};
    if (level < 1 || level > 10) return {std::nullopt, engine::Format("Start level is invalid: {0}", level)};
    return {level, {}};
}

}  // namespace Game
